/*
 * Turns a blueprint looked up by name into live nodes under a parent, or into one shared copy per
 * blueprint that is built on first use and kept for reading.
 */
#include "engine/scene/template.h"

#include <map>
#include <stdexcept>

#include "engine/core/lifetime.h"
#include "engine/scene/blueprint_library.h"
#include "engine/scene/builder.h"

namespace ember {
namespace {

struct Prototypes {
    std::map<const Blueprint*, std::unique_ptr<Node>> nodes;
};

const Blueprint& Require(const Blueprint* blueprint) {
    if (!blueprint) throw std::logic_error("an empty template was used");
    return *blueprint;
}

}  // namespace

Template Template::Find(std::string_view name) {
    Template found;
    found.blueprint = App<BlueprintLibrary>().FindTemplate(name);
    return found;
}

Node& Template::Instantiate(Node& parent) const {
    return Builder::Attach(Builder::Build(Require(blueprint)), parent);
}

Node& Template::Prototype() const {
    // An empty template leaves a null entry under the null key before `Require` throws, so a later
    // call fails the same way.
    std::unique_ptr<Node>& node = App<Prototypes>().nodes[blueprint];
    if (!node) node = Builder::Build(Require(blueprint));
    return *node;
}

bool ParseField(std::string_view name, Template& value) {
    value = Template::Find(name);
    return static_cast<bool>(value);
}

Node& Duplicate(const Node& original, Node& parent) {
    // A node with no source has nothing to be built from, so its copy starts from the id alone.
    auto copy = original.Source() ? Builder::Build(*original.Source()) : std::make_unique<Node>(original.id);
    Builder::CopyPlacement(original, *copy);
    return Builder::Attach(std::move(copy), parent);
}

}  // namespace ember
