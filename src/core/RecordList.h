#pragma once
// The stored form of a list of records: {"target":[<record>,<record>,...]} in list order.
#include <fmt/format.h>

#include <deque>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "core/RecordFields.h"

namespace CommonLibrary {

class RecordList {
public:
    RecordList() = delete;

    // Adds to the end of out without clearing it; an empty list gives {"target":[]}.
    template <class T>
    static void AppendJson(std::string& out, const std::deque<T>& list, JsonForm form = JsonForm::Stored) {
        out += "{\"target\":[";
        for (size_t i = 0; i < list.size(); ++i) {
            if (i > 0) out += ',';
            list[i].AppendJson(out, form);
        }
        out += "]}";
    }

    template <class T>
    static std::string ToJson(const std::deque<T>& list, JsonForm form = JsonForm::Stored) {
        std::string out;
        AppendJson(out, list, form);
        return out;
    }

    // No list of the game holds more than a record per row of a master table; a list longer than this
    // was not written by the game, and is refused before it fills the memory.
    static constexpr size_t kMaxRecords = 10'000;

    // An absent "target" reads as an empty list.
    template <class T>
    static Velmora::Result<std::deque<T>> FromJson(std::string_view text) {
        VELMORA_TRY(const nlohmann::json wrapper, Fields::ParseJson(text));
        if (!wrapper.is_object()) return Velmora::Err{std::string("not a JSON object")};
        std::deque<T> list;
        const auto target = wrapper.find("target");
        if (target == wrapper.end()) return list;
        if (!target->is_array()) return Velmora::Err{std::string("member \"target\" is not an array")};
        if (target->size() > kMaxRecords) {
            return Velmora::Err{fmt::format("holds {} records, more than the {} a save has room for", target->size(),
                                            kMaxRecords)};
        }
        for (size_t i = 0; i < target->size(); ++i) {
            auto element = T::FromJsonObject((*target)[i]);
            if (!element) return Velmora::Err{fmt::format("target[{}]: {}", i, element.error())};
            list.push_back(std::move(element).value());
        }
        return list;
    }
};

}  // namespace CommonLibrary
