/*
 * Reads material entries from content and checks their names. Read builds each entry from its
 * defaults, reporting a bad colour or surface through the reader while keeping the default in its
 * place. Validate works on the finished table, because repeated names show only once every entry
 * is in.
 */
#include "engine/render/MaterialLibrary.h"

#include "engine/assets/ContentProblems.h"
#include "engine/assets/ContentReader.h"

namespace engine {

const MaterialEntry* MaterialLibrary::Find(const std::string& name) const {
  // The first match wins, and the pointer goes into the vector, so it holds only until `materials`
  // changes.
  for (const MaterialEntry& e : materials) {
    if (e.name == name) return &e;
  }
  return nullptr;
}

namespace {

bool ReadColor(ContentReader& reader, Color& out) {
  if (!reader.Has("color")) return true;
  std::vector<float> channels;
  reader.Read("color", channels);
  if (channels.size() != 3 && channels.size() != 4) {
    reader.Problem("color", "a colour needs 3 or 4 channels");
    return false;
  }
  for (float c : channels) {
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    if (!(c >= 0.0f && c <= 1.0f)) {
      reader.Problem("color", "colour channels must be within 0..1");
      return false;
    }
  }
  out = Color(channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1.0f);
  return true;
}

void ReadSurface(ContentReader& reader, MaterialSurface& out) {
  if (!reader.Has("surface")) return;
  std::string name;
  reader.Read("surface", name);
  if (name == "flat") {
    out = MaterialSurface::Flat;
  } else if (name == "mist") {
    out = MaterialSurface::Mist;
  } else {
    reader.Problem("surface", "a surface is \"flat\" or \"mist\"");
  }
}

}  // namespace

void MaterialLibrary::Read(ContentReader& reader) {
  reader.ReadObjects("materials", [this](ContentReader& r, std::size_t) {
    MaterialEntry e;
    r.Read("name", e.name);
    // The result is not used: an entry with a bad colour stays in the table, in white.
    ReadColor(r, e.color);
    ReadSurface(r, e.surface);
    r.Finish();
    materials.push_back(std::move(e));
  });
}

void MaterialLibrary::Validate(ContentProblems& problems) const {
  for (std::size_t i = 0; i < materials.size(); ++i) {
    std::string path = "/materials/" + std::to_string(i) + "/name";
    if (materials[i].name.empty()) problems.Add(SourcePath(), path, "a material needs a name");
    // Compares with earlier entries only, so the first holder of a name is not reported; a third
    // holder is reported twice.
    for (std::size_t j = 0; j < i; ++j) {
      if (materials[j].name == materials[i].name) problems.Add(SourcePath(), path, "name used twice");
    }
  }
}

}  // namespace engine
