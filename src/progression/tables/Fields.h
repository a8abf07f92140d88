#pragma once

#include <functional>

#include "progression/tables/TableText.h"

namespace table {

/// The keys of a record in a table. One function lists them, and serves both to read the record and to write it:
///
///     void Describe(table::Fields& fields, Task& task) { fields.Field("type", task.type).Field("goal", task.aim); }
///
/// A key that is missing leaves its field as it is; a value of the wrong kind throws.
class Fields {
public:
    /// What to do about a name that is no member of the field's enumeration, in place of throwing.
    using UnknownName = std::function<void(std::string_view name)>;

    template <class Record, class Describe>
    static Record Read(Object object, Describe describe) {
        Fields fields(std::move(object), /*isReading=*/true);
        Record record;
        describe(fields, record);
        return record;
    }

    template <class Record, class Describe>
    static std::string Write(Record record, Describe describe) {
        Fields fields({}, /*isReading=*/false);
        describe(fields, record);
        return ToText(fields.object);
    }

    Fields& Field(const std::string& key, int& field) { return Transfer(key, field, &Value::Integer); }
    Fields& Field(const std::string& key, bool& field) { return Transfer(key, field, &Value::Flag); }
    Fields& Field(const std::string& key, std::string& field) { return Transfer(key, field, &Value::Text); }

    template <engine::NamedEnum E>
    Fields& Field(const std::string& key, E& field, const UnknownName& onUnknown = {}) {
        const auto read = [&](std::string_view name) {
            if (!onUnknown || engine::ParseEnum<E>(name)) return MemberNamed<E>(name);
            onUnknown(name);
            return field;
        };
        return Coded(key, field, read, engine::NameOf<E>);
    }

    /// A field that is stored as a text of its own form.
    template <class T, class FromText, class TextOf>
    Fields& Coded(const std::string& key, T& field, FromText fromText, TextOf textOf) {
        if (!reading) {
            object.Set(key, std::string(textOf(field)));
        } else if (const Value* value = object.Find(key)) {
            field = fromText(value->Text());
        }
        return *this;
    }

    /// A decimal number, which the tables store as a text.
    template <std::floating_point T>
    Fields& Field(const std::string& key, T& field) {
        const auto read = [](std::string_view text) { return static_cast<T>(ParseNumber(text)); };
        return Coded(key, field, read, [](T number) { return fmt::format("{}", number); });
    }

    /// Throws when the text is no number.
    static double ParseNumber(std::string_view text);
    /// Logs the unknown name as an error, followed by `complaint`.
    static UnknownName Complain(std::string_view complaint);
    /// Notes in the log that the record of this text holds an unknown name.
    static UnknownName NoteParseError(std::string_view recordText);

private:
    Fields(Object content, bool isReading) : object(std::move(content)), reading(isReading) {}

    template <class T, class Getter>
    Fields& Transfer(const std::string& key, T& field, Getter get) {
        if (!reading) {
            object.Set(key, field);
        } else if (const Value* value = object.Find(key)) {
            field = (value->*get)();
        }
        return *this;
    }

    Object object;
    bool reading;
};

}  // namespace table
