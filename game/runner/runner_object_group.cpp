/*
 * Finds the detectors below a group and has each live one snap to the path, after refreshing the
 * recorded list.
 */
#include "game/runner/runner_object_group.h"

#include "engine/core/scene_object.h"

namespace Zarvo::RunnerGenerator {

void RunnerObjectGroup::AddObjectsToList() {
  std::vector<NearestPointDetector*> found;
  GetObject().GetComponentsInChildren(found, true);
  // With an equal count the offsets read earlier stay, so a repeated sync does not read the local
  // positions again.
  if (found.size() == m_Objects.size()) return;
  m_Objects.clear();
  for (NearestPointDetector* detector : found) {
    detector->m_OffsetPos = detector->GetTransform().GetLocalPosition();
    m_Objects.emplace_back(detector);
  }
}

void RunnerObjectGroup::SyncObjectsToVolume(const Engine::SplinePath& _path, float _volumeOffsetY) {
  AddObjectsToList();
  for (auto& entry : m_Objects)
    if (auto* detector = entry.Get()) detector->DetectPoint(_path, _volumeOffsetY);
}

}  // namespace Zarvo::RunnerGenerator
