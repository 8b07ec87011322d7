/*
 * Builds a model's meshes by walking its tree of parts. Each part takes a copy of what its group
 * hands down, changes it by its own entries, and either passes it on to a group or an included
 * model or adds a shape at every placement. Shapes gather in one section for each bone. Models
 * loaded by name are kept and shared; those written in place are built at each load.
 */
#include "Engine/Rendering/Models/Model.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>
#include <map>
#include <utility>

#include "Engine/Core/System.h"
#include "Engine/Data/Read.h"
#include "Engine/Data/Resources.h"
#include "Engine/Rendering/Models/Palette.h"
#include "Engine/Rendering/Models/Part.h"

namespace Engine {

namespace {

struct ModelLibrary final : System {
  std::map<std::string, std::shared_ptr<const Model>> models;
};

/// What a group hands down to its parts.
struct PartContext {
  // Each one leads from a copy of the part all the way to the space of the model, so a shape is
  // appended once for each.
  std::vector<Mat4> placements{Mat4(1)};
  Palette palette;
  PartColors colors;
  std::string bone;
  bool shadow = true;
  int depth = 0;
};

// Scales first, then rotates, then moves. A step of a repeat is read in the same way.
Mat4 PartPlacement(const Data& part) {
  const Vec3 position = ReadOr(part["at"], Vec3(0)) + ReadOr(part["base"], Vec3(0));
  return glm::scale(
      glm::translate(Mat4(1), position) * glm::mat4_cast(ReadOr(part["rotate"], NoRotation)),
      ReadOr(part["scale"], Vec3(1)));
}

/// Every place where a part appears within its group, after repeating and mirroring.
std::vector<Mat4> PartCopies(const Data& part) {
  std::vector<Mat4> copies{PartPlacement(part)};
  if (const Data repeat = part["repeat"]) {
    repeat.AllowOnly({"count", "at", "rotate", "scale"});
    const int count = repeat.Require("count").Int();
    if (count < 1 || count > 256) repeat.Fail("expected a count from 1 to 256");
    const Mat4 step = PartPlacement(repeat);
    // The step is applied to the copy before it, so steps add up: moving by 1 along x with a count
    // of 3 gives 0, 1 and 2. A rotation makes an arc, and a scale compounds.
    for (int i = 1; i < count; ++i) copies.push_back(step * copies.back());
  }
  const std::string mirror = ReadOr<std::string>(part["mirror"], "");
  if (mirror.size() > 3 || mirror.find_first_not_of("xyz") != std::string::npos) {
    part["mirror"].Fail("expected axes, such as x or xz");
  }
  for (const char axis : mirror) {
    Vec3 flip(1);
    flip[axis - 'x'] = -1;
    // The count is taken before the loop, because the list grows within it. Each axis doubles the
    // copies, the earlier mirrored ones included: 3 copies with "xz" become 6, then 12.
    for (std::size_t i = 0, count = copies.size(); i < count; ++i) {
      copies.push_back(glm::scale(Mat4(1), flip) * copies[i]);
    }
  }
  return copies;
}

/// The shadow of a buckle or an eye would be lost in that of its owner.
bool IsWorthAShadow(const Geometry& part) {
  const Vec3 size = part.Measure().Extents * 2.F;
  // Judges the largest side of the box before placement, so scaling does not count: 0.2 by 0.2
  // passes with 0.04, while 0.1 by 0.2 fails with 0.02.
  return std::max({size.x * size.y, size.y * size.z, size.z * size.x}) >= 0.03F;
}

class ModelBuilder {
 public:
  explicit ModelBuilder(Model& model) : model(model) {}

  void AddModel(const Data& source, PartContext context) {
    const Data file = source.IsText() ? Resources::LoadNamedBy("models", source) : source;
    file.AllowOnly({"palette", "parts"});
    // Colours handed down win, and the file only fills in those that are missing. This is how an
    // including model recolours an included one.
    context.palette = context.palette.Completed(file["palette"]);
    AddGroup(file.Require("parts"), context);
  }

 private:
  static constexpr int MaxDepth = 12;
  static constexpr std::size_t MaxCopies = 8192;

  void AddGroup(const Data& parts, const PartContext& context) {
    // Entering any part adds one to the depth, so a model that includes itself ends here with an
    // error instead of recursing without end.
    if (context.depth > MaxDepth) parts.Fail("nested too deeply: does a model include itself?");
    for (const Data& part : parts.Items()) {
      part.AllowOnly({"box",     "wedge", "sphere", "dome",      "cylinder", "cone",   "torus",
                      "disc",    "plane", "lathe",  "prism",     "group",    "model",  "axis",
                      "sides",   "bevel", "hole",   "thickness", "taper",    "lean",   "rough",
                      "at",      "base",  "rotate", "scale",     "repeat",   "mirror", "bone",
                      "palette", "color", "foot",   "vary",      "glow",     "shadow"});
      const PartContext inner = Enter(part, context);
      if (const Data group = part["group"]) {
        AddGroup(group, inner);
      } else if (const Data included = part["model"]) {
        AddModel(included, inner);
      } else {
        AddShape(part, inner);
      }
    }
  }

  PartContext Enter(const Data& part, const PartContext& outer) {
    PartContext inner = outer;
    ++inner.depth;
    const std::vector<Mat4> own = PartCopies(part);
    // Counted before the placements are made, so that nested repeats fail before they fill the
    // memory. A group of 4 with a part repeated 3 times inside counts 4 + 12 = 16. Included models
    // share the count, as they use the same builder.
    copies += own.size() * outer.placements.size();
    if (copies > MaxCopies) part.Fail("the model has too many parts");
    inner.placements.clear();
    for (const Mat4& around : outer.placements) {
      for (const Mat4& copy : own) inner.placements.push_back(around * copy);
    }

    // The palette comes before the colours, so that a part can name a colour which it has just
    // defined.
    if (const Data palette = part["palette"]) inner.palette = outer.palette.Overridden(palette);
    // Replaces the whole set, so an inherited foot does not linger under a new top colour. The
    // glow is lost as well, which is why it is read again from the outer context below.
    if (const Data color = part["color"]) inner.colors = {inner.palette.Resolve(color)};
    if (const Data foot = part["foot"]) inner.colors.Foot = inner.palette.Resolve(foot);
    inner.colors.Glows = ReadOr(part["glow"], outer.colors.Glows);
    inner.bone = ReadOr(part["bone"], outer.bone);
    inner.shadow = ReadOr(part["shadow"], outer.shadow);
    return inner;
  }

  void AddShape(const Data& part, const PartContext& context) {
    Model::Section& section = SectionOf(context.bone);
    const Color top = context.colors.Top;
    // The colour may run from foot to top, so one see-through end sends the whole shape to the
    // translucent mesh.
    const bool opaque = std::min(top.a, context.colors.Foot.value_or(top).a) >= 1;
    const Geometry shape = BuildPart(part, context.colors, Fineness::Full);
    const bool casts = context.shadow && opaque && IsWorthAShadow(shape);
    // A shadow takes no light, and without normals its faces share all their corners.
    const Geometry shadow = casts ? BuildPart(part, {.Glows = true}, Fineness::Rough) : Geometry{};
    for (const Mat4& placement : context.placements) {
      (opaque ? section.Solid : section.Translucent).Edit().Append(shape, placement);
      section.Shadow.Edit().Append(shadow, placement);
      const Bounds placed = Transformed(shape.Measure(), placement);
      // The first placed box replaces the default bounds. Uniting with those would pull the origin
      // into every model.
      model.LocalBounds =
          std::exchange(measured, true) ? United(model.LocalBounds, placed) : placed;
    }
  }

  Model::Section& SectionOf(const std::string& bone) {
    for (const auto& section : model.Sections) {
      if (section->Bone == bone) return *section;
    }
    // Sections are held by pointer, so references to them stay good when the list grows.
    auto& section = *model.Sections.emplace_back(std::make_unique<Model::Section>());
    section.Bone = bone;
    return section;
  }

  Model& model;
  std::size_t copies = 0;
  bool measured = false;
};

}  // namespace

std::shared_ptr<const Model> Model::Load(const Data& source, const Data& palette) {
  const Palette colors = Palette().Overridden(palette);
  const auto build = [&] {
    auto model = std::make_shared<Model>();
    ModelBuilder(*model).AddModel(source, {.palette = colors});
    return model;
  };
  if (!source.IsText()) return build();

  // The key joins the name and the replaced colours, so one file under two palettes gives two
  // models. If building throws, the entry stays null and the next load tries again.
  auto& known = GetSystem<ModelLibrary>().models[source.Text() + colors.Key()];
  if (!known) known = build();
  return known;
}

}  // namespace Engine
