"""Reads an MS-NRBF message by the published format alone, and compares its root with a JSON file.

It knows nothing of the game's types and shares no code with the game's reader.
Usage: nrbf_reader.py SAVE EXPECTED.json
"""
import json
import struct
import sys
from collections import namedtuple

PRIMITIVES = {1: "?", 2: "B", 6: "d", 7: "h", 8: "i", 9: "q", 10: "b", 11: "f", 14: "H", 15: "I", 16: "Q"}
PRIMITIVE, STRING, OBJECT, SYSTEM_CLASS, CLASS, OBJECT_ARRAY, STRING_ARRAY, PRIMITIVE_ARRAY = range(8)
END = object()

Reference = namedtuple("Reference", "id")
Type = namedtuple("Type", "kind detail")


class Message:
    def __init__(self, data):
        self.data, self.at = data, 0
        self.libraries, self.classes, self.objects, self.types = {}, {}, {}, {}
        self.declared = []  # each reference, with the type that its holder declares for it

        assert self.number("B") == 0, "no header record"
        self.root, _, major, minor = (self.number() for _ in range(4))
        assert (major, minor) == (1, 0)
        while self.record() is not END:
            pass
        assert self.at == len(data), "bytes after the message"
        for reference, declared in self.declared:
            assert self.types[reference.id] == declared, (reference, declared)

    def number(self, code="i"):
        (value,) = struct.unpack_from("<" + code, self.data, self.at)
        self.at += struct.calcsize(code)
        return value

    def string(self):
        length = 0
        for shift in range(0, 35, 7):
            byte = self.number("B")
            length |= (byte & 0x7F) << shift
            if byte < 0x80:
                break
        return self.number(f"{length}s").decode("utf-8")

    def type(self, kind):
        if kind in (PRIMITIVE, PRIMITIVE_ARRAY):
            return Type(kind, self.number("B"))
        if kind in (SYSTEM_CLASS, CLASS):
            name = self.string()
            assert kind == SYSTEM_CLASS or self.number() in self.libraries
            return Type(kind, name)
        return Type(kind, None)

    def value(self, declared):
        if declared.kind == PRIMITIVE:
            return self.number(PRIMITIVES[declared.detail])
        reference = self.record()
        if reference:
            self.declared.append((reference, declared))
        return reference

    def define(self, object_id, object_type, value):
        assert object_id not in self.objects and object_id not in self.libraries, "an id is used twice"
        self.objects[object_id], self.types[object_id] = value, object_type
        return Reference(object_id)

    def instance(self, object_id, class_id):
        name, members = self.classes[class_id]
        return self.define(object_id, Type(CLASS, name), {key: self.value(declared) for key, declared in members})

    def array(self, object_id, array_type, element, length):
        return self.define(object_id, array_type, [self.value(element) for _ in range(length)])

    def record(self):
        tag = self.number("B")
        if tag == 10:  # ObjectNull
            return None
        if tag == 11:  # MessageEnd
            return END
        object_id = self.number()
        if tag == 1:  # ClassWithId
            return self.instance(object_id, self.number())
        if tag == 5:  # ClassWithMembersAndTypes
            name = self.string()
            keys = [self.string() for _ in range(self.number())]
            kinds = [self.number("B") for _ in keys]
            self.classes[object_id] = name, list(zip(keys, [self.type(kind) for kind in kinds]))
            assert self.number() in self.libraries
            return self.instance(object_id, object_id)
        if tag == 6:  # BinaryObjectString
            return self.define(object_id, Type(STRING, None), self.string())
        if tag == 7:  # BinaryArray
            shape, rank, length = self.number("B"), self.number(), self.number()
            assert shape in (0, 1) and rank == 1
            element = self.type(self.number("B"))
            return self.array(object_id, Type(CLASS, f"{element.detail}[]"), element, length)
        if tag == 9:  # MemberReference
            return Reference(object_id)
        if tag == 12:  # BinaryLibrary
            self.libraries[object_id] = self.string()
            return self.record()
        if tag == 15:  # ArraySinglePrimitive
            length, primitive = self.number(), self.number("B")
            return self.array(object_id, Type(PRIMITIVE_ARRAY, primitive), Type(PRIMITIVE, primitive), length)
        if tag == 17:  # ArraySingleString
            return self.array(object_id, Type(STRING_ARRAY, None), Type(STRING, None), self.number())
        raise ValueError(f"record type {tag} at byte {self.at}")

    def resolve(self, value):
        if isinstance(value, Reference):
            return self.resolve(self.objects[value.id])
        if isinstance(value, dict):
            return {key: self.resolve(member) for key, member in value.items()}
        if isinstance(value, list):
            return [self.resolve(item) for item in value]
        return value


def main(save_path, expected_path):
    with open(save_path, "rb") as save, open(expected_path, encoding="utf-8") as text:
        message, expected = Message(save.read()), json.load(text)
    assert message.root == 1 and list(message.libraries) == [2]
    assert message.types[message.root] == Type(CLASS, "LocalData")
    root = message.resolve(Reference(message.root))
    assert len(root) == 20 and list(root) == list(expected)
    for key, value in expected.items():
        assert root[key] == value, f"{key}: {root[key]} is not {value}"


if __name__ == "__main__":
    main(*sys.argv[1:])
