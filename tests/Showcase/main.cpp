/*
 * Opens the window and the audio device, loads the showcase into a new world and runs it until the
 * window's loop ends.
 */
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Platform/Window.h"
#include "Engine/Rendering/Surface.h"
#include "Engine/Scene/World.h"
#include "Showcase/Showcase.h"

int main() {
  const auto surface = Engine::Surface::OpenWindow({.Title = "Engine showcase"});
  Engine::World world;
  Engine::Window window(*surface);
  Engine::GetSystem<Engine::AudioSystem>().OpenDevice();
  Showcase::Load();
  window.Run(world);
}
