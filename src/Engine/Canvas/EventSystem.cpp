/*
 * Finds what lies under a pixel and turns touches into handler calls. `Raycast` walks the screen
 * canvases from the front and returns an object; `HandlerFrom` then climbs from it to the handler
 * that answers. `EventSystem` keeps an entry for each finger that landed on a handler, from
 * `Press` through `Move` to `Lift`. Handlers may run any code, even disable the system, so entries
 * are stored, updated or erased before handlers are called.
 */
#include "Engine/Canvas/EventSystem.h"

#include <algorithm>
#include <ranges>

#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/Graphic.h"
#include "Engine/Canvas/Internal/CanvasNode.h"
#include "Engine/Canvas/Internal/CanvasSystem.h"
#include "Engine/Core/Application.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Scene.h"

namespace Engine {
namespace {

// A graphic counts only by its `BlocksPointer`; any other running component counts if it is a
// `PointerHandler`.
bool StopsTouches(const SceneObject& object) {
  return std::ranges::any_of(object.Components(), [](const auto& component) {
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    return component->IsRunning() &&
           (graphic ? graphic->BlocksPointer
                    : dynamic_cast<PointerHandler*>(component.get()) != nullptr);
  });
}

SceneObject* FrontmostAt(const CanvasNode& node, Vec2 point) {
  // This rules out the whole subtree: below a node, clips only shrink and `CatchesTouches` never
  // turns true again.
  if (!node.CatchesTouches || (node.Clip && !node.Clip->Contains(point))) return nullptr;
  // Later children are drawn over earlier ones, and all of them over their parent, so the search
  // runs backwards and tries the object itself last.
  for (const auto& child : std::views::reverse(node.Object->Children())) {
    const auto childNode = node.Child(*child);
    if (auto* hit = childNode ? FrontmostAt(*childNode, point) : nullptr) return hit;
  }
  // The point is taken back into the object's own space, so a turned or scaled rectangle is tested
  // as it is placed.
  const bool inside = node.Place.Area.Contains(node.Place.ToCanvas.Unmap(point));
  return inside && StopsTouches(*node.Object) ? node.Object : nullptr;
}

/// The running handler on the object, or the nearest above it.
PointerHandler* HandlerFrom(const SceneObject* object) {
  for (; object; object = object->Parent()) {
    auto* handler = object->GetComponent<PointerHandler>();
    if (handler && handler->IsRunning()) return handler;
  }
  return nullptr;
}

bool IsListening(const Ref<PointerHandler>& handler) { return handler && handler->IsRunning(); }

// Climbs from the pressed handler to the nearest one that wants drags, which lets a list scroll
// when the finger landed on a button inside it.
PointerHandler* FindDragHandler(const Ref<PointerHandler>& pressed) {
  PointerHandler* handler = IsListening(pressed) ? pressed.Get() : nullptr;
  while (handler && !handler->WantsDrags()) handler = HandlerFrom(handler->Object().Parent());
  return handler;
}

/// A handler that throws costs its own event, not the finger's later ones.
void Deliver(const Ref<PointerHandler>& handler, void (PointerHandler::*call)(const PointerEvent&),
             const PointerEvent& event) {
  // An earlier call may have destroyed or stopped the handler, and an empty reference is common:
  // most fingers drag nothing.
  if (!IsListening(handler)) return;
  try {
    (handler.Get()->*call)(event);
  } catch (...) {
    Log::Exception(std::current_exception(), handler->Object().Path());
  }
}

/// In pixels. A finger may wobble this far, about a millimetre on a phone, and still be tapping.
float DragThreshold() {
  const Vec2 screen = Application::Get().ScreenSize;
  // On a 1080 x 1920 screen this is 18 pixels.
  return std::min(screen.x, screen.y) / 60;
}

}  // namespace

SceneObject* GraphicRaycaster::Raycast(Vec2 pixel) {
  for (const Canvas* canvas : std::views::reverse(GetSystem<CanvasSystem>().ScreenCanvases())) {
    const auto* raycaster = canvas->Object().GetComponent<GraphicRaycaster>();
    // A canvas without a running raycaster is passed over, so touches go on to the canvases behind
    // it.
    if (!raycaster || !raycaster->IsRunning()) continue;
    if (auto* hit = FrontmostAt(CanvasNode::Root(*canvas), canvas->ToScreen().Unmap(pixel))) {
      return hit;
    }
  }
  return nullptr;
}

std::optional<Rect> GraphicRaycaster::ReachableRect(SceneObject& object) {
  const auto node = CanvasNode::Of(object);
  if (!node || node->Alpha <= 0) return std::nullopt;
  const Canvas& canvas = *object.GetComponentInParent<Canvas>();
  // Without a clip the canvas area stands in for it, which leaves the intersection as it was.
  const Rect shown = node->Place.ToCanvas(node->Place.Area)
                         .Intersection(canvas.Area())
                         .Intersection(node->Clip.value_or(canvas.Area()));
  if (shown.IsEmpty() || canvas.Space != CanvasSpace::Screen) return std::nullopt;

  const Rect pixels = canvas.ToScreen()(shown);
  const SceneObject* hit = Raycast(pixels.Center());
  if (!hit) return std::nullopt;
  const PointerHandler* handler = HandlerFrom(hit);
  // A tap reaches the object if it hits something below it, or something that shares its handler,
  // such as a label on the same button.
  const bool reached = hit->IsUnder(object) || (handler && handler == HandlerFrom(&object));
  return reached ? std::optional(pixels) : std::nullopt;
}

std::vector<GraphicRaycaster::Tappable> GraphicRaycaster::FindTappable() {
  std::vector<Tappable> found;
  for (const Canvas* canvas : GetSystem<CanvasSystem>().ScreenCanvases()) {
    for (const auto& control :
         canvas->Object().GetComponentsInChildren<Selectable>(Among::Active)) {
      SceneObject& object = control->Object();
      // A canvas nested in this one has its own turn if it is listed, so its controls are left out
      // here and not found twice.
      if (!control->IsInteractable() || object.GetComponentInParent<Canvas>() != canvas) continue;
      const auto area = ReachableRect(object);
      // `ReachableRect` also accepts a hit on a control nested inside this one, but that tap would
      // go to the inner handler.
      if (area && HandlerFrom(Raycast(area->Center())) == control.Get()) {
        found.push_back({control, *area});
      }
    }
  }
  return found;
}

void EventSystem::OnEnable() {
  subscriptions += Input::Get().Touched.Subscribe([this](const Touch& touch) {
    if (touch.Phase == TouchPhase::Down) {
      Press(touch.Finger, touch.Position);
    } else if (touch.Phase == TouchPhase::Move) {
      Move(touch.Finger, touch.Position);
    } else {
      Lift(touch.Finger, touch.Position, touch.Phase == TouchPhase::Cancel);
    }
  });
}

void EventSystem::OnDisable() {
  // Unsubscribing comes first, so no new finger can arrive during the cancelling. Each `Lift`
  // erases its entry before it calls a handler, so the loop ends.
  subscriptions.Clear();
  while (!fingers.empty()) Lift(fingers.back().id, fingers.back().draggedTo, true);
}

void EventSystem::Press(int id, Vec2 pixel) {
  // Beside the column of a wide window a finger presses nothing, but it may drag what lies at the
  // nearest point of the screen.
  const Vec2 screen = Application::Get().ScreenSize;
  const bool beside = !Rect{Vec2(0), screen}.Contains(pixel);
  // On a screen 1080 wide, x = 1100 becomes 1079 and x = -40 becomes 0.
  const Vec2 nearest = beside ? glm::clamp(pixel, Vec2(0), screen - 1.F) : pixel;
  const Ref<PointerHandler> handler = HandlerFrom(GraphicRaycaster::Raycast(nearest));
  if (!handler) return;
  // Stored before the handler hears of it: if `OnPointerDown` disables this system, `OnDisable`
  // still finds the finger and cancels it.
  fingers.push_back({id, pixel, pixel, handler, beside ? nullptr : handler});
  if (!beside) Deliver(handler, &PointerHandler::OnPointerDown, {id, pixel});
}

void EventSystem::Move(int id, Vec2 pixel) {
  const auto finger = std::ranges::find(fingers, id, &Finger::id);
  if (finger == fingers.end()) return;
  const Finger before = *finger;
  if (!finger->dragged) {
    // Measured from where the finger landed, not from its last position, so a slow drift also
    // becomes a drag in the end.
    if (glm::distance(pixel, finger->pressedAt) < DragThreshold()) return;
    finger->dragged = FindDragHandler(finger->landedOn);
    if (!finger->dragged) return;
    // When another handler takes the drag, the press is lost and lifting will not click. A handler
    // that drags its own press keeps it.
    if (finger->dragged != finger->pressed) finger->pressed = nullptr;
  }
  finger->draggedTo = pixel;

  // A handler may switch this system off, and so end the finger: only copies are used from here.
  const Finger after = *finger;
  // The order is exit, begin, drag. Exit is sent once, because on later moves `before.pressed` is
  // empty too.
  if (!after.pressed) Deliver(before.pressed, &PointerHandler::OnPointerExit, {id, pixel});
  if (!before.dragged) Deliver(after.dragged, &PointerHandler::OnBeginDrag, {id, after.pressedAt});
  // `draggedTo` stays at the landing point until the drag begins, so the first step covers the
  // whole way. A finger that goes from x = 100 to 110 and then 125, with a threshold of 18, begins
  // with a step of 25.
  Deliver(after.dragged, &PointerHandler::OnDrag, {id, pixel, pixel - before.draggedTo});
}

void EventSystem::Lift(int id, Vec2 pixel, bool cancelled) {
  const auto found = std::ranges::find(fingers, id, &Finger::id);
  if (found == fingers.end()) return;
  const Finger finger = *found;
  // Erased before the calls below, so a handler that disables this system cannot have the same
  // finger lifted twice.
  fingers.erase(found);

  // A click needs the pressed handler to be the one under the finger again at the end. Otherwise
  // the press closes with `OnPointerExit`, so it does not stay sunk.
  const bool clicked = !cancelled && IsListening(finger.pressed) &&
                       HandlerFrom(GraphicRaycaster::Raycast(pixel)) == finger.pressed.Get();
  Deliver(finger.pressed,
          clicked ? &PointerHandler::OnPointerClick : &PointerHandler::OnPointerExit, {id, pixel});
  Deliver(finger.dragged, &PointerHandler::OnEndDrag, {id, pixel});
}

}  // namespace Engine
