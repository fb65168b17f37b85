/*
 * Encodes an object and all it holds as one message, breadth first. An object inside another is
 * written as a reference and queued, and its own record follows after those queued earlier. Ids
 * are given out at the moment a value is met, which is what lets the reader foresee them. A
 * thread's calls share one Writer, so each message starts by resetting its state.
 */
#include <memory_resource>
#include <unordered_map>

#include "engine/core/fault.hpp"
#include "engine/serial/nrbf.hpp"
#include "engine/serial/nrbf_format.hpp"

namespace wk {
namespace nrbf {
namespace {

using Kind = TypeInfo::Kind;

// What the reader would refuse stops the program here instead, while the last good file still stands. One writer
// serves every save of a thread, and keeps what it has grown.
class Writer {
public:
    void Write(const TypeInfo& type, void* root, std::string& out) {
        // Building in the caller's string reuses its capacity, and the swap at the end hands it
        // back. The class table and shared ids must be emptied, or this message would refer to
        // objects of the previous one.
        out_.swap(out);
        out_.clear();
        classes_.Clear();
        queue_.clear();
        sharedIds_.clear();
        nextId_ = kLibraryId + 1;
        PutMessageHead(out_);
        queue_.push_back({kRootId, &type, root});
        for (std::size_t i = 0; i < queue_.size(); ++i) WriteObject(queue_[i]);
        PutTag(out_, Record::MessageEnd);
        out_.swap(out);
    }

private:
    struct Object {
        int id;
        const TypeInfo* type;
        void* address;
    };

    // Taken by value, because writing the members can grow queue_ and move its elements.
    void WriteObject(Object object) {
        const TypeInfo& type = *object.type;
        if (type.kind == Kind::Record) {
            classes_.PutObjectHead(out_, type, object.id);
            for (const auto& field : type.fields) WriteValue(*field.type, field.of(object.address));
            return;
        }
        const std::size_t length = type.size(object.address);
        PutArrayHead(out_, *type.element, object.id);
        PutInt(out_, static_cast<int>(length));
        PutArrayElementType(out_, *type.element);
        for (std::size_t i = 0; i < length; ++i) WriteValue(*type.element, type.at(object.address, i));
    }

    void WriteValue(const TypeInfo& type, void* value) {
        switch (type.kind) {
            case Kind::Bool: out_ += static_cast<char>(*static_cast<bool*>(value)); return;
            case Kind::Enum:
                Require(type.HoldsEnumerator(value), "a saved enumeration is out of range");
                [[fallthrough]];
            case Kind::Int:
            case Kind::Float: out_.append(static_cast<const char*>(value), sizeof(int)); return;
            // A string is written on the spot but still uses up an id: in a record holding a
            // string and then a list, the root's string gets 3 and the list 4.
            case Kind::String:
                PutTag(out_, Record::BinaryObjectString);
                PutInt(out_, nextId_++);
                return PutString(out_, *static_cast<std::string*>(value));
            case Kind::Record:
            case Kind::Array:
            case Kind::List: return WriteReference(Enqueue(type, value));
            case Kind::Shared: return WriteShared(*type.element, type.target(value));
        }
    }

    void WriteShared(const TypeInfo& type, void* target) {
        Require(target != nullptr, "a saved record holds an empty pointer");
        // The first pointer to a target queues it under a fresh id, which tells the reader to
        // create it; later pointers repeat that id. Enqueue leaves the map alone, so entry stays
        // valid.
        const auto [entry, isNew] = sharedIds_.try_emplace(target);
        if (isNew) entry->second = Enqueue(type, target);
        WriteReference(entry->second);
    }

    void WriteReference(int id) {
        PutTag(out_, Record::MemberReference);
        PutInt(out_, id);
    }

    int Enqueue(const TypeInfo& type, void* address) {
        queue_.push_back({nextId_, &type, address});
        return nextId_++;
    }

    std::string out_;
    ClassTable classes_;
    std::vector<Object> queue_;                           // breadth first
    // Declared before the map, which draws on it and must be destroyed first.
    std::pmr::unsynchronized_pool_resource sharedNodes_;  // the nodes of the map outlive its clearing
    std::pmr::unordered_map<const void*, int> sharedIds_{&sharedNodes_};
    int nextId_ = kLibraryId + 1;
};

}  // namespace
}  // namespace nrbf

std::string EncodeNrbf(const TypeInfo& type, const void* root) {
    std::string out;
    EncodeNrbf(type, root, out);
    return out;
}

void EncodeNrbf(const TypeInfo& type, const void* root, std::string& out) {
    thread_local nrbf::Writer writer;
    // The accessors serve reading and writing alike; nothing is changed through this pointer.
    writer.Write(type, const_cast<void*>(root), out);
}

}  // namespace wk
