#pragma once

namespace Engine {
class World;
}

namespace Zarvo::UI {

// The player is busy with the interface: a panel is open (rank ladder, shop, settings, the name
// editor) or a step of the first-play tutorial is under way. Popups and the interstitials of the
// cadence wait while it holds.
bool IsInterfaceBusy(Engine::World& _world);

}  // namespace Zarvo::UI
