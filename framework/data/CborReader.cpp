/*
 * Parses CBOR through the JSON library's event interface and builds the value by hand, so that
 * depth can be checked before each container opens. Parse hands a builder to the library; scalar
 * events store a value, while start and end events push and pop a stack of open containers. A
 * false return from an event ends the parse, and Parse turns that into a discarded value with a
 * reason.
 */
#include "framework/data/CborReader.h"

#include <utility>
#include <vector>

namespace Quorix::Framework {
namespace {

using json = nlohmann::json;

// Builds the document from the reader's events; refusing to open a container past the cap makes the
// reader stop before it recurses any deeper.
class BoundedBuilder {
public:
    explicit BoundedBuilder(int maxDepth) : _maxDepth(maxDepth) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool v) { return Put(v); }
    bool number_integer(json::number_integer_t v) { return Put(v); }
    bool number_unsigned(json::number_unsigned_t v) { return Put(v); }
    bool number_float(json::number_float_t v, const std::string&) { return Put(v); }
    bool string(json::string_t& v) { return Put(std::move(v)); }
    bool binary(json::binary_t& v) { return Put(json::binary(std::move(v))); }
    // Held until the member's value arrives; Place then uses it to choose the slot.
    bool key(json::string_t& k) {
        _key = std::move(k);
        return true;
    }
    bool start_object(std::size_t) { return Open(json::object()); }
    bool start_array(std::size_t) { return Open(json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        // Keeps the first reason recorded.
        if (_error.empty()) _error = e.what();
        return false;
    }

    json& root() { return _root; }
    const std::string& error() const { return _error; }

private:
    // Stores a value in the innermost open container, or as the root when none is open, and
    // returns its final address for Open to push. In {"a":[1]}, the object becomes the root, the
    // array lands in its slot "a", and 1 is appended to that array.
    json* Place(json&& value) {
        if (_open.empty()) {
            _root = std::move(value);
            return &_root;
        }
        json& parent = *_open.back();
        if (parent.is_object()) {
            json& slot = parent[_key];
            // A repeated key overwrites the earlier value.
            slot = std::move(value);
            return &slot;
        }
        parent.push_back(std::move(value));
        return &parent.back();
    }
    template <class V>
    bool Put(V&& value) {
        Place(json(std::forward<V>(value)));
        return true;
    }
    bool Open(json&& container) {
        // With a cap of 16, the sixteenth nested container opens and the seventeenth is refused.
        if (static_cast<int>(_open.size()) >= _maxDepth) {
            _error = "nested deeper than " + std::to_string(_maxDepth) + " levels";
            return false;
        }
        // Pointers to open containers stay valid: only the innermost one grows.
        _open.push_back(Place(std::move(container)));
        return true;
    }
    bool Close() {
        _open.pop_back();
        return true;
    }

    int _maxDepth;
    json _root;
    std::vector<json*> _open;
    std::string _key;
    std::string _error;
};

}  // namespace

json CborReader::Parse(std::string_view bytes, std::string& error, int maxDepth) {
    BoundedBuilder builder(maxDepth);
    bool complete = false;
    try {
        // The final true asks for strict parsing: bytes left after the first value make it fail.
        complete = json::sax_parse(bytes.begin(), bytes.end(), &builder, json::input_format_t::cbor, true);
    } catch (const std::exception& e) {
        error = e.what();
        return json(json::value_t::discarded);
    }
    if (!complete) {
        error = builder.error().empty() ? "not a complete CBOR value" : builder.error();
        return json(json::value_t::discarded);
    }
    return std::move(builder.root());
}

}  // namespace Quorix::Framework
