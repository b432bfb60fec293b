#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/xml_element.h"

namespace ember::content_build {

/// A file that goes into the package.
struct Product {
    /// Where its bytes are.
    std::string file;
    /// Changes whenever they do.
    std::string digest;
};

/// Products by their content path.
using Products = std::map<std::string, Product>;

/// What the steps of one build share: the sources, the cache, the mistakes found and the products made.
class BuildContext {
public:
    BuildContext(std::string contentFolder, std::string cacheFolder);

    /// The paths below content/ that start and end so, sorted.
    std::vector<std::string> Sources(std::string_view prefix, std::string_view suffix = {}) const;
    std::string SourceFile(const std::string& path) const { return contentFolder + "/" + path; }
    /// These two throw `ContentError`.
    std::string ReadSource(const std::string& path) const;
    XmlElement ParseSource(const std::string& path) const;

    /// The file that `make` writes for these `inputs`, which must tell everything that it depends on. It is made only
    /// when the cache lacks it. Other builds may use the cache at the same time.
    Product Cached(const std::string& inputs, std::string_view extension,
                   const std::function<void(const std::string& file)>& make) const;
    /// Removes what no build has used for a month.
    void PruneCache() const;

    /// Runs `step`, and notes what it throws as a mistake.
    void Attempt(const std::function<void()>& step);
    /// Notes a mistake found without throwing, as "file:line: what".
    void Note(std::string mistake);
    /// Attempts `job(0)` to `job(count - 1)` on every core.
    void InParallel(size_t count, const std::function<void(size_t)>& job);
    void Add(const std::string& path, Product product);

    const Products& GetProducts() const { return products; }
    const std::set<std::string>& Mistakes() const { return mistakes; }

private:
    std::string contentFolder;
    std::string cacheFolder;
    std::vector<std::string> sources;
    std::mutex mutex;
    Products products;
    std::set<std::string> mistakes;
};

/// Leaves the file and its date alone when it already holds `bytes`. Throws when it cannot be written.
void WriteIfChanged(const std::string& file, std::string_view bytes);

}  // namespace ember::content_build
