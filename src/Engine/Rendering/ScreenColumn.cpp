/*
 * Passes the column's shape and backdrop on to the application and the renderer. On disabling,
 * Apply receives shape 0 and a default backdrop; a Shape of 9 by 16 arrives as 0.5625.
 */
#include "Engine/Rendering/ScreenColumn.h"

#include "Engine/Core/Application.h"

namespace Engine {

void ScreenColumn::Describe(MemberTable& members) {
  members.Field("shape", Shape);
  members.Field("bottom", Beside.Bottom);
  members.Field("top", Beside.Top);
  members.Field("edge", Beside.Edge);
  members.Field("edgeWidth", Beside.EdgeWidth);
}

void ScreenColumn::Apply(float shape, const Backdrop& beside) {
  Application& application = Application::Get();
  application.WideWindowShape = shape;
  application.FitWindow(application.WindowSize);
  Renderer::Get().Beside = beside;
}

}  // namespace Engine
