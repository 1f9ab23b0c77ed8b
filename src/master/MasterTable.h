#pragma once
// Declares a master-data table once. A table is given as one list of (type, field, Accessor) entries;
// from that list come the row type with its fields in declared order, a read and a write accessor per
// field, SetData, the field names for the CSV header check and a visitor the loader parses cells with.
//
//   #define VELMORA_FIELD_MASTER_FIELDS(X) X(int, id, Id) X(std::string, name, Name)
//   VELMORA_MASTER_TABLE(FieldMaster, VELMORA_FIELD_MASTER_FIELDS)
//
// Field types: int, float, bool, std::string, IntList (the int[] columns).
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Velmora::Master {

using IntList = std::vector<int>;

// Scalars are read by value, texts and lists by reference into the shared row.
template <class T>
using FieldRead = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

}  // namespace Velmora::Master

#define VELMORA_MASTER_MEMBER_(type, field, Accessor) type field##_{};
#define VELMORA_MASTER_ACCESSORS_(type, field, Accessor)                     \
    ::Velmora::Master::FieldRead<type> Accessor() const { return field##_; } \
    void Set##Accessor(type value) { field##_ = std::move(value); }
#define VELMORA_MASTER_COPY_(type, field, Accessor) field##_ = other.field##_;
#define VELMORA_MASTER_VISIT_(type, field, Accessor) visit(std::string_view(#field), field##_);
#define VELMORA_MASTER_NAME_(type, field, Accessor) std::string_view(#field),
#define VELMORA_MASTER_COUNT_(type, field, Accessor) +1

#define VELMORA_MASTER_TABLE(TableName, FIELDS)                                                                      \
    class TableName {                                                                                                \
    public:                                                                                                          \
        class Param {                                                                                                \
        public:                                                                                                      \
            static constexpr std::size_t kFieldCount = 0 FIELDS(VELMORA_MASTER_COUNT_);                              \
            static constexpr std::array<std::string_view, kFieldCount> kFieldNames = {FIELDS(VELMORA_MASTER_NAME_)}; \
                                                                                                                     \
            FIELDS(VELMORA_MASTER_ACCESSORS_)                                                                        \
                                                                                                                     \
            /* Copies every field, in declared order, from another row. */                                           \
            void SetData(const Param& other) { FIELDS(VELMORA_MASTER_COPY_) }                                        \
                                                                                                                     \
            /* Calls visit(name, field) for every field in declared order. */                                        \
            template <class Visitor>                                                                                 \
            void VisitFields(Visitor&& visit) {                                                                      \
                FIELDS(VELMORA_MASTER_VISIT_)                                                                        \
            }                                                                                                        \
            template <class Visitor>                                                                                 \
            void VisitFields(Visitor&& visit) const {                                                                \
                FIELDS(VELMORA_MASTER_VISIT_)                                                                        \
            }                                                                                                        \
                                                                                                                     \
            bool operator==(const Param&) const = default;                                                           \
                                                                                                                     \
        private:                                                                                                     \
            FIELDS(VELMORA_MASTER_MEMBER_)                                                                           \
        };                                                                                                           \
                                                                                                                     \
        static constexpr std::string_view kName = #TableName;                                                        \
        static constexpr std::string_view kFileName = #TableName ".csv";                                             \
                                                                                                                     \
        std::vector<Param> param;                                                                                    \
    }
