/*
 * Registers the publisher and analytics services on a world, handing both the same file object so
 * that their lines go through one writer.
 */
#include "game/data/local_services.h"

#include <memory>

#include "engine/core/world.h"
#include "game/data/analytics_file.h"
#include "game/data/local_analytics.h"
#include "game/data/local_publisher.h"

namespace Zarvo::Data {

void InstallLocalServices(Engine::World& _world, const std::filesystem::path& _remoteConfig) {
  // The publisher is added first, so finding it is enough to know that installation already ran.
  if (_world.GetService<LocalPublisher>() != nullptr) return;
  const std::filesystem::path& dataDir = _world.GetSettings().m_DataDir;
  auto file = std::make_shared<AnalyticsFile>(dataDir / AnalyticsFile::kFileName);
  const bool required = !_remoteConfig.empty();
  _world.AddService<LocalPublisher>(file, required ? _remoteConfig : dataDir / LocalPublisher::kRemoteConfigFileName,
                                    required);
  _world.AddService<LocalAnalytics>(file);
}

}  // namespace Zarvo::Data
