/*
 * Loads scene and template files and expands them into blueprints. Refresh indexes templates and
 * styles again when the content's revision changes; Keep then runs Expand, which resolves repeats,
 * conditions, styles and templates in that order until plain elements remain. Finished blueprints
 * are stored for the library's lifetime, because nodes and the template cache point at them.
 */
#include "engine/scene/blueprint_library.h"

#include <fmt/core.h>

#include "engine/assets/content.h"
#include "engine/core/lifetime.h"
#include "engine/scene/template_expansion.h"

namespace ember {
namespace {

// Bounds the nesting of elements and templates together, and also the number of styles worked into
// one element.
constexpr int maxDepth = 100;
constexpr int maxRepeat = 1000;

bool IsTrue(const std::string& condition) {
    // Anything but an empty text or "false" counts as true, even "0".
    return !condition.empty() && condition != "false";
}

bool TakeConditions(XmlElement& element) {
    // Both attributes are taken off before either is judged, so neither is left over for the
    // components. When both are given, both must allow the element.
    const auto only = TakeAttribute(element, "if");
    const auto unless = TakeAttribute(element, "unless");
    return (!only || IsTrue(*only)) && !(unless && IsTrue(*unless));
}

}  // namespace

const Blueprint& BlueprintLibrary::GetScene(const std::string& name) {
    Refresh();
    XmlElement root = XmlElement::Load("scenes/" + name + ".xml");
    if (root.tag != "scene") root.Fail("a scene file begins with <scene>");
    // The root is then expanded like any other node, with the scene's name as its id unless it has
    // one.
    root.tag = "node";
    if (!root.Find("id")) root.attributes.push_back({"id", name});
    return Keep(std::move(root));
}

const Blueprint* BlueprintLibrary::FindTemplate(std::string_view name) {
    Refresh();
    if (const auto known = expanded.find(name); known != expanded.end()) return known->second;
    const auto definition = templates.find(name);
    if (definition == templates.end()) return nullptr;
    if (NeedsParameters(definition->second)) definition->second.Fail("a template needs defaults to be used alone");
    const Blueprint* blueprint = &Keep(ApplyTemplate(definition->second, {}));
    expanded.emplace(name, blueprint);
    return blueprint;
}

std::vector<std::string> BlueprintLibrary::UnusedTemplates() {
    Refresh();
    std::vector<std::string> names;
    for (const auto& [name, definition] : templates) {
        if (!used.contains(name) && !NeedsParameters(definition)) names.push_back(name);
    }
    return names;
}

void BlueprintLibrary::Refresh() {
    const Content& content = App<Content>();
    if (revision == content.Revision()) return;
    templates.clear();
    styles.clear();
    expanded.clear();
    for (const std::string& path : content.List("templates/")) ReadFile(XmlElement::Load(path));
    // Set last, so that when a file throws, the next call clears the indexes and reads them all
    // again.
    revision = content.Revision();
}

void BlueprintLibrary::ReadFile(XmlElement file) {
    for (XmlElement& entry : file.children) {
        const bool isTemplate = entry.tag == "template";
        if (!isTemplate && entry.tag != "style") entry.Fail("expected <template> or <style>");
        if (isTemplate && entry.children.size() != 1) entry.Fail("a template holds exactly one element");
        Index& index = isTemplate ? templates : styles;
        // A copy, since the entry is moved away below while the name is still needed as the key.
        const std::string name = entry.Require("name");
        if (const auto first = index.find(name); first != index.end()) {
            entry.Fail(fmt::format("'{}' is also defined at {}:{}", name, first->second.file, first->second.line));
        }
        index.emplace(name, std::move(entry));
    }
}

const Blueprint& BlueprintLibrary::Keep(XmlElement root) {
    std::vector<Blueprint> roots;
    Expand(root, roots, 0);
    // A false condition on the root gives no node and a repeat of 2 gives two; both are refused.
    // Expand works on a copy, so root can still report the error.
    if (roots.size() != 1) root.Fail("this must make exactly one node");
    // A deque does not move its elements when it grows at the end, so earlier references stay
    // valid.
    return blueprints.emplace_back(std::move(roots.front()));
}

void BlueprintLibrary::Expand(XmlElement element, std::vector<Blueprint>& into, int depth) {
    if (depth > maxDepth) element.Fail("a template uses itself");
    // Repeats come before conditions, so each copy can test its own index.
    if (element.Find("repeat")) return ExpandRepeated(std::move(element), into, depth);
    if (!TakeConditions(element)) return;
    ApplyStyles(element);
    if (const XmlElement* definition = TemplateUsedBy(element)) {
        // The result goes through every step again, since a template's element may itself use
        // templates, styles or conditions.
        return Expand(ApplyTemplate(*definition, std::move(element)), into, depth + 1);
    }
    // The children are taken out first because the blueprint keeps the element, but they become
    // blueprints of their own.
    std::vector<XmlElement> children = std::exchange(element.children, {});
    Blueprint blueprint(std::move(element));
    for (XmlElement& child : children) Expand(std::move(child), blueprint.children, depth + 1);
    into.push_back(std::move(blueprint));
}

void BlueprintLibrary::ExpandRepeated(XmlElement element, std::vector<Blueprint>& into, int depth) {
    int count = 0;
    element.Read("repeat", count);
    if (count > maxRepeat) element.FailValue("repeat", element.Require("repeat"));
    // Removed before copying, or each copy would repeat again. A repeat of 3 gives i as 0, 1, 2
    // and n as 1, 2, 3; zero or less makes nothing.
    TakeAttribute(element, "repeat");
    for (int i = 0; i < count; ++i) {
        XmlElement copy = element;
        Substitute(copy, {{"i", ToText(i)}, {"n", ToText(i + 1)}});
        Expand(std::move(copy), into, depth + 1);
    }
}

/// A later style wins over an earlier one, and a style may name further styles that it builds on.
void BlueprintLibrary::ApplyStyles(XmlElement& element) const {
    std::vector<std::string> names;
    element.Read("style", names);
    TakeAttribute(element, "style");
    // The names work as a stack, and an attribute is added only where none is set, so the
    // element's own come first. With style="a b" and b built on c, the order is b, c, a. The count
    // stops styles that name each other.
    for (int applied = 0; !names.empty(); ++applied) {
        const auto style = styles.find(names.back());
        if (style == styles.end() || applied > maxDepth) element.FailValue("style", names.back());
        names.pop_back();
        for (const XmlElement::Attribute& attribute : style->second.attributes) {
            if (attribute.name == "style") {
                for (const std::string_view base : Split(attribute.value, ' ')) names.emplace_back(base);
            } else if (attribute.name != "name" && !element.Find(attribute.name)) {
                element.attributes.push_back(attribute);
            }
        }
    }
}

const XmlElement* BlueprintLibrary::TemplateUsedBy(XmlElement& element) {
    const auto named = TakeAttribute(element, "use");
    // A component tag hides a template of the same name, which then needs "use" to be reached.
    if (!named && App<ComponentTypes>().FindTag(element.tag)) return nullptr;
    const auto found = templates.find(named.value_or(element.tag));
    if (found == templates.end()) {
        if (named) element.FailValue("use", *named);
        return nullptr;
    }
    used.insert(found->first);
    return &found->second;
}

}  // namespace ember
