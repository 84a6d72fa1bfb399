#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/gearboard/gear_template.h"

namespace Engine {
class AssetStore;
}
namespace Zarvo::Data {
class GearPackList;
}

namespace Zarvo::Game {

class GearTemplate;

// The gear packs of content/gearpacks: each pack file names its gears, each gear definition becomes
// a template, and a pack's templates are linked to the levels below and above them.
class GearPacks {
 public:
  static constexpr const char* kFolder = "GearPacks";

  // The pack of that name with its templates built; null (with an error line) when there is none.
  static std::shared_ptr<Data::GearPackList> Find(Engine::AssetStore& _store, const std::string& _name);
  // Reads the whole folder and builds the templates of every pack in it.
  static void ResolveAll(Engine::AssetStore& _store);
  // Builds the templates of a pack once, from the definitions of the same folder.
  static void Resolve(Engine::AssetStore& _store, Data::GearPackList& _pack);
  // A pack made in code from (template name, gear data) pairs in level order.
  static std::shared_ptr<Data::GearPackList> Make(
      const std::string& _name, const std::vector<std::pair<std::string, GearDefinition::Data>>& _gears);

  // The first template of the pack with that id, or null.
  static GearTemplate* FindTemplate(const Data::GearPackList* _pack, const std::string& _id);
  // The template at a list position, or null outside the pack.
  static GearTemplate* TemplateAt(const Data::GearPackList* _pack, int _index);
  static int Count(const Data::GearPackList* _pack);

 private:
  // Links each template to the levels below and above it; warns where a level is out of order.
  static void Link(Data::GearPackList& _pack);
};

}  // namespace Zarvo::Game
