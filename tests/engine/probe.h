/*
 * Gives the hook tests a component that writes "label:hook" entries to a journal owned by the
 * test, so the order across several objects can be compared as one list.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace Zarvo::Testing {

// Records the order of its hooks into a shared journal.
class Probe : public Engine::Component {
 public:
  explicit Probe(std::vector<std::string>& _journal, std::string _label = "p") : m_Journal(&_journal), m_Label(std::move(_label)) {}

  int m_Updates = 0;
  int m_FixedUpdates = 0;
  int m_LateUpdates = 0;

 protected:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override {
    // Only the first call is noted, so the journal does not grow with the frame count; the counter
    // goes on.
    if (m_Updates++ == 0) Note("update");
  }
  void OnFixedUpdate() override {
    if (m_FixedUpdates++ == 0) Note("fixed");
  }
  void OnLateUpdate() override {
    if (m_LateUpdates++ == 0) Note("late");
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnQuit() override { Note("quit"); }

 private:
  void Note(const char* _hook) { m_Journal->push_back(m_Label + ":" + _hook); }
  // Not owned. The journal must outlive the component, because disable and destroy still write to
  // it during teardown.
  std::vector<std::string>* m_Journal;
  std::string m_Label;
};

}  // namespace Zarvo::Testing
