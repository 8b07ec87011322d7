/*
 * Shows a list of options in an ImGui window on top of the finished game picture. Events pass
 * through `Takes` first, then `Update` lays out the controls and calls the setters of those that
 * changed, and `Draw` later hands the resulting shapes to OpenGL when the renderer raises
 * `DrawFinished`. While `open` is false, neither of the last two does anything.
 */
#include "Engine/Platform/DebugPanel.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <array>
#include <exception>
#include <string>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Surface.h"

namespace Engine {
namespace {

void ShowControl(const char* name, const Option::Integer& option) {
  int value = option.Get();
  // With `Min` 0 and `Max` 0 this is a free field with steps of 1 and 10, where a typed number
  // counts only on Enter. With 1 and 5 it is a slider, which clamps typed numbers too.
  const bool changed =
      option.Max > option.Min
          ? ImGui::SliderInt(name, &value, option.Min, option.Max, "%d",
                             ImGuiSliderFlags_AlwaysClamp)
          : ImGui::InputInt(name, &value, 1, 10, ImGuiInputTextFlags_EnterReturnsTrue);
  if (changed) option.Set(value);
}

void ShowControl(const char* name, const Option::Number& option) {
  float value = option.Get();
  if (ImGui::DragFloat(name, &value, 0.1F)) option.Set(value);
}

void ShowControl(const char* name, const Option::Text& option) {
  std::array<char, 64> text{};
  // Copies at most 63 bytes, so that the last zero of the array still ends the text for
  // `InputText`.
  option.Get().copy(text.data(), text.size() - 1);
  if (ImGui::InputText(name, text.data(), text.size())) option.Set(text.data());
}

void ShowControl(const char* name, const Option::Action& action) {
  if (ImGui::Button(name)) action();
}

void ShowOption(const Option& option) {
  try {
    std::visit([&](const auto& control) { ShowControl(option.Name.c_str(), control); },
               option.Control);
  } catch (const std::exception&) {
    // A getter, setter or action that throws is logged under its option's name, and the layout
    // goes on to the matching `End` and `Render`.
    Log::Exception(std::current_exception(), option.Name);
  }
}

/// In the order in which their first options come.
void ShowCategories(const std::vector<Option>& options) {
  for (auto first = options.begin(); first != options.end(); ++first) {
    const std::string& category = first->Category;
    // Only the first option of a category opens a header: categories A, B, A give A with two
    // options, then B.
    if (std::ranges::find(options, category, &Option::Category) != first) continue;
    if (!ImGui::CollapsingHeader(category.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
    for (const Option& option : options) {
      if (option.Category == category) ShowOption(option);
    }
  }
}

}  // namespace

DebugPanel::DebugPanel(const Surface& surface, std::vector<Option> options)
    : options(std::move(options)) {
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;
  ImGui_ImplSDL2_InitForOpenGL(surface.Window(), surface.Context());
  ImGui_ImplOpenGL3_Init("#version 300 es");
  drawing = Renderer::Get().DrawFinished.Subscribe([this] { Draw(); });
}

DebugPanel::~DebugPanel() {
  // The back ends go before the context that they work with.
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

bool DebugPanel::Takes(const SDL_Event& event) {
  if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F1) {
    // Repeats are taken but ignored, so holding F1 toggles once.
    if (!event.key.repeat) Toggle();
    return true;
  }
  if (!open) return false;

  // ImGui sees each event that gets here, even one that goes on to the game, since it has to
  // notice releases and movement. What it wants to capture was settled in its last frame.
  ImGui_ImplSDL2_ProcessEvent(&event);
  const ImGuiIO& io = ImGui::GetIO();
  if (event.type == SDL_KEYDOWN) return io.WantCaptureKeyboard;
  return io.WantCaptureMouse && (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN);
}

void DebugPanel::Toggle() {
  open = !open;
  if (open) {
    // SDL sends typed characters only while text input is on, and the panel's text fields need
    // them.
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

void DebugPanel::Update() {
  if (!open) return;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  ImGui::SetNextWindowPos({8, 8}, ImGuiCond_Once);
  if (ImGui::Begin("Debug options (F1)", nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
    ShowCategories(options);
  }
  // ImGui wants `End` even when `Begin` returns false. `Render` then only prepares the draw data.
  ImGui::End();
  ImGui::Render();
}

void DebugPanel::Draw() const {
  if (!open) return;
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  // The packaged back end asks for desktop state, which leaves errors that are not the renderer's.
  for (int error = 0; error < 8 && glGetError() != GL_NO_ERROR; ++error) {
  }
}

}  // namespace Engine
