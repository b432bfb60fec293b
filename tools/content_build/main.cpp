/*
 * Runs the build on the two folders given and prints its mistakes to stderr. Exits with 0 when
 * there are none, 1 after mistakes or an exception, and 2 for a wrong number of arguments.
 */
#include <fmt/core.h>

#include <cstdio>
#include <exception>

#include "content_build/steps.h"
#include "engine/storage/files.h"

int main(int argc, char** argv) try {
    if (argc != 3) {
        fmt::print(stderr, "usage: content_build CONTENT_FOLDER ASSETS_FOLDER\n");
        return 2;
    }
    const auto mistakes =
        ember::content_build::BuildContent(argv[1], argv[2], ember::DefaultCacheFolder() + "/content");
    for (const std::string& mistake : mistakes) fmt::print(stderr, "{}\n", mistake);
    return mistakes.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "content_build: {}\n", error.what());
    return 1;
}
