/*
 * Keeps the lists of drawables and composes frames from them through the pipeline. Draw and
 * Capture share Compose, which opens a surface if none was attached, creates the pipeline, rebakes
 * scenery when needed, and then runs world, overlays and framing in order.
 */
#include "Engine/Rendering/Renderer.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/Application.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Drawable.h"
#include "Engine/Rendering/Pipeline/Pipeline.h"
#include "Engine/Rendering/Surface.h"

namespace Engine {

Renderer::Renderer() = default;

// Defined here because the header only declares Surface and Pipeline. The pipeline is the last
// member, so it is destroyed before the renderer's own surface and its context.
Renderer::~Renderer() = default;

void Renderer::Attach(Surface& target) {
  if (pipeline) throw std::logic_error("The renderer already draws on a surface");
  surface = &target;
}

void Renderer::Draw() {
  Compose();
  if (!surface->IsOffscreen()) pipeline->CopyToWindow();
  surface->Present();
}

Bitmap Renderer::Capture() {
  Compose();
  return pipeline->ReadBack();
}

void Renderer::SetAntiAliasing(int samples) {
  antiAliasing = std::clamp(samples, 0, MaxAntiAliasing);
}

void Renderer::Add(Drawable& drawable) {
  auto& list = drawable.IsStatic() ? scenery : drawables;
  drawable.slot = list.size();
  list.push_back(&drawable);
  sceneryChanged |= drawable.IsStatic();
}

// Fills the gap with the last entry, so removal takes constant time but does not keep the order.
// IsStatic must answer as it did in Add, or the slot would index the wrong list.
void Renderer::Remove(Drawable& drawable) {
  auto& list = drawable.IsStatic() ? scenery : drawables;
  list.back()->slot = drawable.slot;
  list[drawable.slot] = list.back();
  list.pop_back();
  sceneryChanged |= drawable.IsStatic();
}

void Renderer::Compose() {
  if (!surface) {
    ownSurface = Surface::OpenOffscreen();
    surface = ownSurface.get();
  }
  if (!pipeline) pipeline = std::make_unique<Pipeline>();

  // A static drawable that merely moves does not trigger this.
  if (sceneryChanged || bakedSunDirection != Light.SunDirection) {
    pipeline->BakeScenery(scenery, Light);
    sceneryChanged = false;
    bakedSunDirection = Light.SunDirection;
  }

  pipeline->BeginFrame(Application::Get().ScreenSize, antiAliasing);
  if (const Camera* camera = ActiveCamera()) {
    DrawWorldOverlay.Raise(pipeline->DrawWorld(*camera, Light, drawables), *camera);
  } else {
    pipeline->Clear(Color(0, 0, 0, 1));
  }
  DrawScreenOverlay.Raise(pipeline->BeginScreen());
  const Application& application = Application::Get();
  pipeline->FrameScreen(glm::max(glm::ivec2(application.WindowSize), 1),
                        glm::ivec2(application.ScreenOrigin), Beside);
  statistics = pipeline->EndFrame();
  DrawFinished.Raise();
}

}  // namespace Engine
