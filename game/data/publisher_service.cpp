/*
 * Forwards each static call to the LocalPublisher that Find returns at that moment. No service is
 * kept here, so one installed during play takes effect with the next call. Analytics calls pass
 * their arguments on unchanged, with the parameters in the order they were added.
 */
#include "game/data/publisher_service.h"

#include "game/data/local_publisher.h"

namespace Zarvo::Data {

// Appends without looking for an equal key: setting "level" twice leaves two entries, in call
// order.
PublisherService::Params& PublisherService::Params::Set(const std::string& _key, const std::string& _text) {
  m_Entries.emplace_back(_key, _text);
  return *this;
}

PublisherService::Params& PublisherService::Params::Set(const std::string& _key, std::int64_t _value) {
  m_Entries.emplace_back(_key, _value);
  return *this;
}

std::string PublisherService::Get(const std::string& _key, const std::string& _default) {
  const LocalPublisher* service = LocalPublisher::Find();
  return service != nullptr ? service->Get(_key, _default) : _default;
}

void PublisherService::LevelStarted(int _level, const Params& _parameters) {
  if (LocalPublisher* service = LocalPublisher::Find()) service->Level("level_started", _level, _parameters);
}

void PublisherService::LevelCompleted(int _level, const Params& _parameters) {
  if (LocalPublisher* service = LocalPublisher::Find()) service->Level("level_completed", _level, _parameters);
}

void PublisherService::LevelFailed(int _level, const Params& _parameters) {
  if (LocalPublisher* service = LocalPublisher::Find()) service->Level("level_failed", _level, _parameters);
}

void PublisherService::Event(const std::string& _type, int _level, const Params& _parameters) {
  if (LocalPublisher* service = LocalPublisher::Find()) service->Event(_type, _level, _parameters);
}

// The two amounts are not compared here, so a caller that stops a balance at 0 passes the change
// really made: a cost of 50 against 30 coins is -30 with a final amount of 0.
void PublisherService::Transaction(const std::string& _type, int _level, std::int64_t _amount,
                                   std::int64_t _finalAmount, const std::string& _source) {
  if (LocalPublisher* service = LocalPublisher::Find())
    service->Transaction(_type, _level, _amount, _finalAmount, _source);
}

void PublisherService::Flush() {
  if (LocalPublisher* service = LocalPublisher::Find()) service->GetAnalyticsFile().Flush();
}

}  // namespace Zarvo::Data
