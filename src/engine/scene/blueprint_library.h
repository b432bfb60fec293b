#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/blueprint.h"

namespace ember {

/// Reads the scene and template files, and expands each into a blueprint the first time it is asked for.
/// Everything here throws `ContentError`.
class BlueprintLibrary {
public:
    const Blueprint& GetScene(const std::string& name);
    /// Null when there is no such template.
    const Blueprint* FindTemplate(std::string_view name);
    /// The templates that nothing expanded so far has used, and that can stand without being given a parameter.
    std::vector<std::string> UnusedTemplates();

private:
    using Index = std::map<std::string, XmlElement, std::less<>>;

    void Refresh();
    void ReadFile(XmlElement file);
    void Expand(XmlElement element, std::vector<Blueprint>& into, int depth);
    void ExpandRepeated(XmlElement element, std::vector<Blueprint>& into, int depth);
    void ApplyStyles(XmlElement& element) const;
    const XmlElement* TemplateUsedBy(XmlElement& element);
    const Blueprint& Keep(XmlElement root);

    Index templates;
    Index styles;
    std::set<std::string> used;
    std::map<std::string, const Blueprint*, std::less<>> expanded;
    /// Nodes point at their blueprints, so those of replaced content stay too.
    std::deque<Blueprint> blueprints;
    size_t revision = 0;
};

}  // namespace ember
