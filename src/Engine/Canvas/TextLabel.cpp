/*
 * Lays out text within a rectangle and turns it into quads for glyphs and icons. The queries and
 * the mesh share one layout function, so they agree on the shrunken size, and the queries need no
 * mesh built first. Each call lays the text out anew.
 */
#include "Engine/Canvas/TextLabel.h"

#include <algorithm>

#include "Engine/Canvas/Internal/Font.h"
#include "Engine/Canvas/Internal/PictureCache.h"
#include "Engine/Canvas/Internal/TextLayout.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Data/Resources.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

void TextLabel::SetText(std::string_view value) {
  if (value == text) return;
  text = value;
  SetVerticesDirty();
}

bool TextLabel::Overflows() const {
  return !text.empty() && !LayOut(Placement::Of(Object()).Area).Fits();
}

float TextLabel::ShownSize() const { return LayOut(Placement::Of(Object()).Area).Size(); }

Rect TextLabel::TextArea() const {
  if (text.empty()) return {};
  return LayOut(Placement::Of(Object()).Area).Bounds();
}

void TextLabel::OnLink() {
  // A wrong font name fails here, when the object is linked, not when the text is first drawn.
  if (!Resources::Find("fonts", font)) ThrowMissing("font", font);
}

TextLayout TextLabel::LayOut(const Rect& area) const {
  // The third number is the smallest size allowed: 44 with a shrink of 0.5 goes down to 22.
  return {
      text, Font::Get(font), sprites, {area, FontSize, FontSize * shrink, wrap, align.Center()}};
}

void TextLabel::BuildMesh(CanvasMesh& mesh, const Rect& area, float pixelsPerUnit) {
  // Recorded before the early return, or an empty label would count as stale for ever.
  builtFontSize = FontSize;
  // Written as a negation so that NaN is turned away too; the size is divided by below.
  if (text.empty() || !(FontSize > 0)) return;
  const TextLayout layout = LayOut(area);
  const float size = layout.Size();
  auto& pictures = GetSystem<PictureCache>();
  Font& face = Font::Get(font);

  const auto addGlyphs = [&](Vec2 offset, float stroke, Engine::Color color) {
    for (const auto& item : layout.Items()) {
      if (item.Code <= U' ') continue;
      // The stroke is passed as a fraction of the em, so an outline thins along with shrinking
      // text.
      const auto& glyph = pictures.Find(face, item.Code, size * pixelsPerUnit, stroke / FontSize);
      const Vec2 pen = item.Pen + offset;
      mesh.AddQuad({pen + glyph.Area.Min * size, pen + glyph.Area.Max * size}, glyph.Ink, color);
    }
  };
  const Engine::Color fade(1, 1, 1, Color.a);
  // Shadow, outline and face are added from back to front. The shadow takes the outline's stroke
  // to match its silhouette, and its offset shrinks with the text: 4 becomes 2 at half size.
  if (!IsZero(shadow)) addGlyphs(shadow * size / FontSize, outline, shadowColor * fade);
  if (outline > 0) addGlyphs({}, outline, outlineColor * fade);
  addGlyphs({}, 0, Color);

  for (const auto& item : layout.Items()) {
    if (!item.Icon) continue;
    const Rect rect = layout.IconRect(item);
    // Pixels per unit of the picture: a 64 high icon shown 32 high at 2 pixels per unit gets 1.
    // The lower limit avoids dividing by a height of 0.
    const float scale = rect.Size().y / std::max(item.Icon.Size().y, 1.F) * pixelsPerUnit;
    if (const auto picture = pictures.Find(item.Icon, scale)) mesh.AddQuad(rect, *picture, fade);
  }
}

void TextLabel::Describe(MemberTable& members) {
  Graphic::Describe(members);
  members.Field("text", text);
  members.Field("size", FontSize);
  members.Field("font", font);
  members.Field("align", align);
  members.Field("wrap", wrap);
  members.Field("shrink", shrink);
  members.Field("outline", outline);
  members.Field("outlineColor", outlineColor);
  members.Field("shadow", shadow);
  members.Field("shadowColor", shadowColor);
  members.Field("sprites", sprites);
}

}  // namespace Engine
