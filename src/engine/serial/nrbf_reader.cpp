/*
 * Decodes a message straight into an existing object, guided by that object's description. The
 * root is queued first, and each record, array or list met inside another is queued in turn and
 * read once those before it are done. Bytes are taken from the front of rest_, while expected_
 * collects what the types dictate until SkipExpected matches it. Ids are counted rather than
 * trusted, so nextId_ must advance at the same points as in the writer.
 */
#include <algorithm>
#include <cstring>

#include "engine/serial/nrbf.hpp"
#include "engine/serial/nrbf_format.hpp"

namespace wk {
namespace nrbf {
namespace {

using Kind = TypeInfo::Kind;

constexpr int kMaxLengthBytes = 5;
constexpr std::size_t kReferenceBytes = 1 + sizeof(int);

// The least room that one value takes in a message.
std::size_t SmallestSize(const TypeInfo& type) {
    // ReadArray divides by this, so no case may give 0. A string needs at least one byte more for
    // its length, which makes 5 a loose bound for it.
    switch (type.kind) {
        case Kind::Bool: return 1;
        case Kind::Int:
        case Kind::Float:
        case Kind::Enum: return sizeof(int);
        default: return kReferenceBytes;
    }
}

// The types lead and the bytes must follow: the file never chooses what is built, only how long a list is, and no
// list may be longer than the bytes left could fill. There is no recursion, so no depth to exhaust.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    // Serves one message only, since the queue, the ids and the class table are not reset. Objects
    // are filled in place, so a false result can leave the root partly overwritten.
    bool Read(const TypeInfo& type, void* root) {
        PutMessageHead(expected_);
        queue_.push_back({kRootId, &type, root});
        for (std::size_t i = 0; i < queue_.size(); ++i) {
            // A copy, because reading the object pushes onto queue_ and may move its elements.
            const Object object = queue_[i];
            if (!(object.type->kind == Kind::Record ? ReadRecord(object) : ReadArray(object))) return false;
        }
        if (!ReadTag(Record::MessageEnd) || !rest_.empty()) return false;

        // Backwards, so that a record is checked after everything it holds.
        return std::all_of(queue_.rbegin(), queue_.rend(), [](const Object& object) {
            return !object.type->afterRead || object.type->afterRead(object.address);
        });
    }

private:
    struct Object {
        int id;
        const TypeInfo* type;
        void* address;
        const void* sharedBy = nullptr;  // the first shared pointer to it
    };

    bool ReadRecord(const Object& object) {
        classes_.PutObjectHead(expected_, *object.type, object.id);
        return SkipExpected() && std::ranges::all_of(object.type->fields, [&](const TypeInfo::Field& field) {
                   return ReadValue(*field.type, field.of(object.address));
               });
    }

    bool ReadArray(const Object& object) {
        const TypeInfo& type = *object.type;
        std::uint32_t length = 0;
        PutArrayHead(expected_, *type.element, object.id);
        if (!SkipExpected() || !ReadRaw(&length, sizeof length)) return false;
        PutArrayElementType(expected_, *type.element);
        // With 12 bytes left, a list of ints may claim 3 elements but not 4. Testing this before
        // the resize keeps a huge length from being allocated.
        if (!SkipExpected() || length > rest_.size() / SmallestSize(*type.element)) return false;

        // The resize comes before any element's address is taken, as a later one could move
        // elements already queued. A std::array has no resize, so its size must equal the length
        // in the file.
        if (type.resize) type.resize(object.address, length);
        if (type.size(object.address) != length) return false;
        for (std::size_t i = 0; i < length; ++i) {
            if (!ReadValue(*type.element, type.at(object.address, i))) return false;
        }
        return true;
    }

    bool ReadValue(const TypeInfo& type, void* value) {
        switch (type.kind) {
            case Kind::Bool: return ReadBool(*static_cast<bool*>(value));
            case Kind::Int:
            case Kind::Float: return ReadRaw(value, sizeof(int));
            case Kind::Enum: return ReadRaw(value, sizeof(int)) && type.HoldsEnumerator(value);
            case Kind::String: return ReadString(*static_cast<std::string*>(value));
            case Kind::Record:
            case Kind::Array:
            case Kind::List:
                queue_.push_back({nextId_, &type, value});
                // An empty optional never equals an int, so a wrong tag or too few bytes fail here
                // as well.
                return ReadId(Record::MemberReference) == nextId_++;
            case Kind::Shared: return ReadShared(type, value);
        }
        return false;
    }

    bool ReadShared(const TypeInfo& type, void* pointer) {
        const std::optional<int> id = ReadId(Record::MemberReference);
        if (!id) return false;
        // The next unused id means a target not met before, which is created and queued.
        if (*id == nextId_) {
            queue_.push_back({nextId_++, type.element, type.create(pointer), pointer});
            return true;
        }
        // Strings use up ids without being queued, so queue_ is sorted but has gaps, and the id
        // found must still be compared. Sharing also needs an earlier shared pointer with the same
        // description, since that pointer is what gets copied.
        const auto earlier = std::ranges::lower_bound(queue_, *id, {}, &Object::id);
        if (earlier == queue_.end() || earlier->id != *id) return false;
        if (!earlier->sharedBy || earlier->type != type.element) return false;
        type.share(pointer, earlier->sharedBy);
        return true;
    }

    bool ReadString(std::string& text) {
        if (ReadId(Record::BinaryObjectString) != nextId_++) return false;
        std::uint64_t length = 0;
        std::uint8_t byte = kMoreLengthFollows;
        // The bytes AC 02 give 44 + (2 << 7) = 300. The starting value of byte lets the loop
        // begin, and five bytes carry 35 bits, hence the 64-bit length.
        for (int i = 0; byte & kMoreLengthFollows; ++i) {
            if (i == kMaxLengthBytes || !ReadRaw(&byte, 1)) return false;
            length |= std::uint64_t{byte} % kMoreLengthFollows << (i * kLengthBits);
        }
        if (length > rest_.size()) return false;
        text.resize(length);
        return ReadRaw(text.data(), length);
    }

    bool ReadBool(bool& flag) {
        std::uint8_t byte = 0;
        if (!ReadRaw(&byte, 1) || byte > 1) return false;
        flag = byte == 1;
        return true;
    }

    std::optional<int> ReadId(Record record) {
        int id = 0;
        if (!ReadTag(record) || !ReadRaw(&id, sizeof id)) return std::nullopt;
        return id;
    }

    bool ReadTag(Record record) {
        Record found{};
        return ReadRaw(&found, sizeof found) && found == record;
    }

    bool ReadRaw(void* to, std::size_t size) {
        if (size > rest_.size()) return false;
        std::memcpy(to, rest_.data(), size);
        rest_.remove_prefix(size);
        return true;
    }

    // Whatever the types alone decide is checked by writing it again and comparing.
    bool SkipExpected() {
        // The first call matches the message head together with the root's, as both are waiting by
        // then.
        if (!rest_.starts_with(expected_)) return false;
        rest_.remove_prefix(expected_.size());
        expected_.clear();
        return true;
    }

    std::string_view rest_;
    std::string expected_;
    ClassTable classes_;
    std::vector<Object> queue_;  // in the order of their ids, which is the order of the file
    int nextId_ = kLibraryId + 1;
};

}  // namespace
}  // namespace nrbf

bool DecodeNrbf(std::string_view bytes, const TypeInfo& type, void* root) {
    return nrbf::Reader(bytes).Read(type, root);
}

}  // namespace wk
