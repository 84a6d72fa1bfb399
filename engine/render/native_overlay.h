#pragma once

namespace Engine {

class RenderDevice;

// Something that draws straight through the device after the frame's batches and before the
// picture is shown (a tool overlay with its own renderer backend). It registers with the renderer.
class NativeOverlay {
 public:
  virtual ~NativeOverlay() = default;
  virtual void DrawNative(RenderDevice& _device) = 0;
  // The device is about to be replaced or closed: let go of everything made with it.
  virtual void OnDeviceLost() {}
  // The renderer itself goes (after OnDeviceLost): it must not be reached any more.
  virtual void OnRendererGone() {}
};

}  // namespace Engine
