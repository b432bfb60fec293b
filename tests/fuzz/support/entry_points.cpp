// What libFuzzer calls. Changing bytes at random nearly always breaks a JSON text, and so never gets past the parser:
// an input that is JSON mostly has one of its values changed instead.

#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "fuzz/support/fuzz_target.h"

// Supplied by libFuzzer itself: changes the bytes in place and returns their new count, at most
// maxSize.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace ember {
namespace {

using Tree = nlohmann::ordered_json;

// Bounds the recursion in Collect, since input made of brackets alone could nest very deeply.
constexpr int deepestTree = 32;
// Empty and mistyped values, small numbers that may pass for codes or counts, and the edges of the
// integer and float ranges.
constexpr const char* awkwardValues = R"([
    null, true, false, "", [], {}, [null], 0, 1, -1, 2, 3, 4, 5, 6, 7, 8, 9, 100, 1000, 0.5, 1e-40, 3e38, -3e38, 1e300,
    2147483647, -2147483648, 4294967296, 9223372036854775807, -9223372036854775808, 18446744073709551615])";

// The upper bound of Int is exclusive, so the list must hold at least one item.
template <class List>
auto& AnyOf(List& list, Random& random) {
    return list[random.Int(0, static_cast<int>(list.size()))];
}

// Lists the value itself before its parts, so the result is never empty. The pointers hold only
// until the tree is changed.
void Collect(Tree& value, std::vector<Tree*>& all) {
    all.push_back(&value);
    if (!value.is_structured()) return;
    for (Tree& part : value) Collect(part, all);
}

std::string Mutated(std::string bytes, size_t room) {
    const size_t size = bytes.size();
    // The spare room lets the text grow; the second resize cuts it to the length the mutator
    // returned.
    bytes.resize(size + room);
    bytes.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(bytes.data()), size, bytes.size()));
    return bytes;
}

void MutateOneValue(Tree& root, Random& random) {
    std::vector<Tree*> all;
    Collect(root, all);
    Tree& value = *AnyOf(all, random);
    // Of the eight ways, 0 copies another value here, and 1 and 2 remove a part. Ways 3 to 5
    // repeat an item of an array, and 1 to 5 alter a string. All else becomes an awkward value: a
    // number does so for ways 1 to 7.
    const int way = random.Int(0, 8);
    if (way == 0) {
        // Copied before the assignment, as the value picked may lie inside the one it replaces.
        value = Tree(*AnyOf(all, random));
    } else if (way < 3 && value.is_structured() && !value.empty()) {
        value.erase(std::next(value.begin(), random.Int(0, static_cast<int>(value.size()))));
    } else if (way < 6 && value.is_array() && !value.empty()) {
        value.push_back(Tree(AnyOf(value, random)));
    } else if (way < 6 && value.is_string()) {
        value = Mutated(value.get<std::string>(), 16);
    } else {
        const Tree awkward = Tree::parse(awkwardValues);
        value = AnyOf(awkward, random);
    }
}

/// Empty when the text is not JSON.
std::string MutateJson(std::string_view text, Random& random) {
    // Returning false drops the parts that lie too deep and keeps the rest of the tree.
    const auto isShallow = [](int depth, Tree::parse_event_t, Tree&) { return depth < deepestTree; };
    Tree root = Tree::parse(text, isShallow, /*allow_exceptions=*/false);
    if (root.is_discarded()) return {};
    MutateOneValue(root, random);
    // Mutated strings may no longer be valid UTF-8, for which dump would throw by default; the bad
    // bytes are replaced instead.
    return root.dump(-1, ' ', false, Tree::error_handler_t::replace);
}

}  // namespace
}  // namespace ember

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    // All choices made here come from the seed, so the same seed and input repeat them.
    ember::Random random(seed);
    const std::string text =
        random.Int(0, 4) == 0 ? "" : ember::MutateJson({reinterpret_cast<char*>(data), size}, random);
    // One time in four the text is left empty on purpose, so plain byte changes still reach the
    // parsers. Input that is not JSON and results that outgrow the buffer end here too.
    if (text.empty() || text.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::ranges::copy(text, data);
    return text.size();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The string is built from both ends, so zero bytes within the input are kept.
    ember::Fuzz({data, data + size});
    return 0;
}
