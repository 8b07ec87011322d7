/*
 * Reads a scene and the chain of files it names as "base" into one root blueprint. `LineageOf`
 * puts the most basic file first, and the later steps rely on that order to let a scene prevail
 * over its bases. The plan is made before the parameters, because they include its measures and
 * marks; the legend is then filled with those parameters and given back to the plan.
 */
#include "Engine/Scene/Loading/SceneFile.h"

#include <fmt/format.h>

#include <algorithm>

#include "Engine/Data/Params.h"
#include "Engine/Data/Read.h"
#include "Engine/Data/Resources.h"
#include "Engine/Scene/Loading/Plan.h"

namespace Engine {

namespace {

/// A scene's file after those of its bases, the most basic first.
std::vector<Data> LineageOf(std::string_view name) {
  // Holds the scene's own name from the start, so that A based on B based on A fails at B's "base"
  // instead of looping forever.
  std::vector<std::string> names{std::string(name)};
  std::vector<Data> files{Resources::LoadData("scenes", name)};
  while (const Data base = files.back()["base"]) {
    if (std::ranges::count(names, base.Text()) > 0) {
      base.Fail(fmt::format("scene '{}' is its own base", base.Text()));
    }
    names.push_back(base.Text());
    files.push_back(Resources::LoadNamedBy("scenes", base));
  }
  // Unknown keys are refused in the bases too, so a misspelt one does not pass unnoticed.
  for (const Data& file : files) {
    file.AllowOnly({"base", "params", "with", "cell", "plan", "legend", "objects", "overrides"});
  }
  // The files were gathered from the scene down to its base. From here on, `back()` is the scene
  // itself.
  std::ranges::reverse(files);
  return files;
}

// The last file that has the key wins outright: a scene's plan replaces that of its base and is
// not merged with it. Without any, the result is empty.
Data LatestValue(const std::vector<Data>& lineage, std::string_view key) {
  Data latest;
  for (const Data& file : lineage) {
    if (file[key]) latest = file[key];
  }
  return latest;
}

// Gives a computed vector the form it would have in a file, a list of three numbers as text.
Data VectorData(Vec3 vector, const Data& place) {
  const auto number = [&](float value) { return place.WithText(fmt::to_string(value)); };
  return place.WithItems({number(vector.x), number(vector.y), number(vector.z)});
}

Params ParamsOf(const std::vector<Data>& lineage, const Plan& plan) {
  Params params;
  params.Declare("planCenter", VectorData(plan.Center(), lineage.back()));
  params.Declare("planSize", VectorData(plan.Size(), lineage.back()));
  // A character drawn once becomes a parameter of that name, so an object can be put at "A"
  // without being in the legend.
  for (const auto& [symbol, position] : plan.Marks()) {
    params.Declare(std::string(1, symbol), VectorData(position, lineage.back()));
  }
  for (const Data& file : lineage) {
    params.Declare(file["params"]);
    // Comes after the "params" of this file and its bases, so that "with" can give values to
    // parameters declared in any of them.
    params.Assign(file["with"]);
  }
  return params;
}

Legend LegendOf(const std::vector<Data>& lineage, const Params& params) {
  Legend legend;
  for (const Data& file : lineage) {
    const Data entries = params.Fill(file["legend"]);
    for (const auto& [symbol, meaning] : entries.Entries()) {
      // The size is in bytes, as are the cells of a plan, so a character that UTF-8 writes in
      // several bytes fails too.
      if (symbol.Text().size() != 1) symbol.Fail("a key of the legend is one character");
      legend.Set(symbol.Text().front(), meaning);
    }
  }
  return legend;
}

}  // namespace

Blueprint ReadSceneFile(std::string_view name) {
  const std::vector<Data> lineage = LineageOf(name);
  const Plan plan(LatestValue(lineage, "plan"), ReadOr(LatestValue(lineage, "cell"), 1.F));
  const Params params = ParamsOf(lineage, plan);

  Blueprint root{.Name = std::string(name), .Origin = fmt::format("{}.yaml", name)};
  for (const Data& file : lineage) {
    const Data objects = params.Fill(file["objects"]);
    for (const Data& object : objects.Items()) root.Children.push_back(Blueprint::FromData(object));
  }
  std::ranges::move(plan.Place(LegendOf(lineage, params)), std::back_inserter(root.Children));
  // Overrides wait until the listed objects and those of the plan are all in the tree, and go from
  // the most basic file to the scene, which has the last word.
  for (const Data& file : lineage) root.Override(params.Fill(file["overrides"]));
  return root;
}

}  // namespace Engine
