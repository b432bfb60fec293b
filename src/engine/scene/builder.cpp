/*
 * Builds a tree of nodes from a blueprint in three passes over the whole tree: make the nodes and
 * components, bind fields from attributes and surrounding nodes, then call OnBound. Links can
 * point anywhere in the tree, so every node must exist before the first field is bound. Each node
 * keeps a pointer to its blueprint, which the later passes read and which must therefore outlive
 * it.
 */
#include "engine/scene/builder.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/scene/node_search.h"

namespace ember {
namespace {

/// Offers a field the node, then each of its components.
bool OfferNode(const LinkField& field, Node& node) {
    if (field.Offer(node)) return true;
    for (const auto& component : node.Components()) {
        if (field.Offer(*component)) return true;
    }
    return false;
}

/// Fills the fields of one node's components from its attributes and its surroundings.
class FieldBinder final : public FieldVisitor {
public:
    FieldBinder(Node& node, const XmlElement& element)
        : node(node), element(element), wasRead(element.attributes.size()) {}

    // Called once for each component, with the same read marks throughout, so one plain attribute
    // can serve several components of a node.
    void Bind(Component& component, std::string_view typeName) {
        className = typeName;
        component.VisitFields(*this);
    }

    // Meaningful only after all components are bound; it turns a misspelled attribute into an
    // error.
    void RefuseUnreadAttributes() const {
        for (size_t i = 0; i < wasRead.size(); ++i) {
            if (!wasRead[i]) element.Fail(fmt::format("nothing here reads '{}'", element.attributes[i].name));
        }
    }

private:
    void Visit(std::string_view name, const ValueField& field) override {
        const std::string* text = ReadAttribute(name);
        // Without an attribute the field keeps its default.
        if (text && !field.parse(*text, field.address)) element.FailValue(name, *text);
    }

    void Visit(std::string_view name, const LinkField& field) override {
        if (const std::string* paths = ReadAttribute(name)) {
            std::string_view rest = *paths;
            for (std::string_view path; !(path = TakeWord(rest)).empty();) {
                // Each path listed must find a match; one failure refuses the whole element.
                if (!BindPath(field, path)) FailField(name, path);
            }
        } else if (field.kind == LinkField::Kind::List) {
            // With no attribute the field's own name serves as the id to look for. A list collects
            // every match, a single link looks below the node and then at the node itself, and
            // only a required one fails when nothing fits.
            BindAll(field, name);
        } else if (!BindBelow(field, node, name) && !(node.id == name && OfferNode(field, node))) {
            if (field.kind == LinkField::Kind::Required) FailField(name, name);
        }
    }

    void BindAll(const LinkField& field, std::string_view id) {
        ForEachNode(node, [&](Node& candidate) {
            if (candidate.id == id) OfferNode(field, candidate);
        });
    }

    static bool BindBelow(const LinkField& field, const Node& from, std::string_view path) {
        // The test does the binding: once a candidate accepts, the link is already set.
        return FindBelow(from, path, [&](Node& candidate) { return OfferNode(field, candidate); }) != nullptr;
    }

    bool BindPath(const LinkField& field, std::string_view path) {
        if (path == ".") return OfferNode(field, node);
        // Searches outward, so the nearest enclosing node with a match wins. The tree is not
        // attached yet, so the walk ends at the root being built.
        for (Node* from = &node; from; from = from->Parent()) {
            if (BindBelow(field, *from, path) || (from->id == path && OfferNode(field, *from))) return true;
        }
        return false;
    }

    /// `Class.name` wins over a plain `name`.
    const std::string* ReadAttribute(std::string_view name) {
        std::optional<size_t> best;
        for (size_t i = 0; i < wasRead.size(); ++i) {
            const std::string_view candidate = element.attributes[i].name;
            // A qualified match replaces a plain one found earlier. The plain one then stays
            // unmarked, and is refused unless another component reads it.
            if (IsQualified(candidate, name) || (!best && candidate == name)) best = i;
        }
        if (!best) return nullptr;
        wasRead[*best] = true;
        return &element.attributes[*best].value;
    }

    bool IsQualified(std::string_view candidate, std::string_view name) const {
        // For className "Collider" and name "radius", the candidate must have 8 + 1 + 6 = 15
        // characters, which keeps prefix and suffix from overlapping.
        return candidate.size() == className.size() + 1 + name.size() && candidate.starts_with(className) &&
               candidate.ends_with(name) && candidate[className.size()] == '.';
    }

    [[noreturn]] void FailField(std::string_view name, std::string_view path) const {
        element.Fail(fmt::format("{}.{} finds no '{}' of its type", className, name, path));
    }

    Node& node;
    const XmlElement& element;
    std::vector<bool> wasRead;
    std::string_view className;
};

}  // namespace

std::unique_ptr<Node> Builder::Build(const Blueprint& blueprint) {
    std::unique_ptr<Node> root = MakeNodes(blueprint);
    ForEachNode(*root, BindFields);
    FinishBinding(*root);
    return root;
}

Node& Builder::Attach(std::unique_ptr<Node> built, Node& parent) {
    return parent.Adopt(std::move(built));
}

// Pivot, anchors and sorting are left as the target has them.
void Builder::CopyPlacement(const Node& from, Node& to) {
    to.position = from.position;
    to.rotation = from.rotation;
    to.scale = from.scale;
    to.sizeDelta = from.sizeDelta;
    to.activeSelf = from.activeSelf;
}

std::unique_ptr<Node> Builder::MakeNodes(const Blueprint& blueprint) {
    auto node = std::make_unique<Node>(blueprint.id);
    // BindFields and FinishBinding find the element and the component types through this pointer.
    node->source = &blueprint;
    node->position = blueprint.position;
    node->rotation = blueprint.rotation;
    node->scale = blueprint.scale;
    node->pivot = blueprint.pivot;
    node->anchorMin = blueprint.anchorMin;
    node->anchorMax = blueprint.anchorMax;
    node->sizeDelta = blueprint.sizeDelta;
    node->sorting = blueprint.sorting;
    node->activeSelf = blueprint.active;
    for (const ComponentTypes::Type* type : blueprint.components) node->Add(type->make()).enabled = blueprint.enabled;
    node->children.reserve(blueprint.children.size());
    for (const Blueprint& child : blueprint.children) {
        node->children.emplace_back(MakeNodes(child))->parent = node.get();
    }
    return node;
}

void Builder::BindFields(Node& node) {
    const Blueprint& blueprint = *node.source;
    FieldBinder binder(node, blueprint.element);
    for (size_t i = 0; i < blueprint.components.size(); ++i) {
        // Components pair with their types by index, so the order set in MakeNodes must hold until
        // binding is done.
        binder.Bind(*node.components[i], blueprint.components[i]->name);
    }
    binder.RefuseUnreadAttributes();
}

/// Children first, so that a component finds its parts finished.
void Builder::FinishBinding(Node& node) {
    for (const auto& child : node.children) FinishBinding(*child);
    try {
        for (size_t i = 0; i < node.source->components.size(); ++i) node.components[i]->OnBound();
    } catch (const std::invalid_argument& refusal) {
        // Gives a component's refusal, such as a collider without a group, the element it came
        // from. Children are finished outside the try, so their errors are not wrapped twice.
        node.source->element.Fail(refusal.what());
    }
}

}  // namespace ember
