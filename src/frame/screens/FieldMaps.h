#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <cstddef>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

// The fields of a contract's Args or Result, each declared once with its
// default; the struct's toMap and fromMap come from them:
//
//     struct Args {
//         MB_FIELD(qint64, plantno, 0);     // the plant
//         MB_FIELD(QString, mode, {});      // "A" adding, "S" searching
//         MB_FIELD_WHEN_SET(qint64, recno, 0);
//         MB_FIELDS(Args);
//     };
//
// The struct stays a plain aggregate: `{.plantno = 5}` and positional
// initialisers work as on any struct. A field goes into the map under its
// own name and comes back from it; a key the map lacks leaves the field at
// its default. The variants:
// - MB_FIELD_WHEN_SET: written only when not empty (0, false, an empty text
//   or list), so an opener sees the key only when the caller gave it;
// - MB_FIELD_TRIMMED: a text read back trimmed;
// - MB_FIELD_KEYED: under a key other than its name;
// - MB_FIELD_SPREAD: a struct with fields of its own whose keys go into the
//   map itself, beside the others.
// Types: numbers, bool, enums (as int), QString, QDate, QStringList,
// QVariantList, QVariantMap; std::optional<T> (no key while empty); a struct
// with fields of its own (a map); a list of such structs (a QVariantList of
// maps); a list of plain values as itself (read back from a QVariantList
// too).
// A core's struct carried in a contract (a map too) names its members once
// in fields::record with MB_MEMBER (SpeciesPlantsContract.h).
#define MB_FIELD(Type, name, ...) MB_FIELD_AS(::mb::fields::Always, Type, name, #name, __VA_ARGS__)
#define MB_FIELD_WHEN_SET(Type, name, ...) MB_FIELD_AS(::mb::fields::WhenSet, Type, name, #name, __VA_ARGS__)
#define MB_FIELD_TRIMMED(Type, name, ...) MB_FIELD_AS(::mb::fields::Trimmed, Type, name, #name, __VA_ARGS__)
#define MB_FIELD_KEYED(Type, name, key, ...) MB_FIELD_AS(::mb::fields::Always, Type, name, key, __VA_ARGS__)
#define MB_FIELD_SPREAD(Type, name, ...) MB_FIELD_AS(::mb::fields::Spread, Type, name, #name, __VA_ARGS__)

// Each field leaves a visitor numbered by its line (two fields on one line do
// not compile); toMap and fromMap visit the lines of the file up to
// MB_FIELDS, which comes after the struct's last field (a field soon after it
// does not compile).
#define MB_FIELD_AS(Policy, Type, name, key, ...)                                                            \
    template <class Self_, class Visit_>                                                                     \
    static void mbField(::mb::fields::Slot<__LINE__>, Self_& self, Visit_& visit)                            \
    {                                                                                                        \
        visit(key, self.name, Policy{});                                                                     \
    }                                                                                                        \
    Type name = __VA_ARGS__

#define MB_FIELDS(Self)                                                                                      \
    static constexpr int mbFieldsEnd = __LINE__;                                                             \
    QVariantMap toMap() const                                                                                \
    {                                                                                                        \
        return ::mb::fields::toMap(*this);                                                                   \
    }                                                                                                        \
    static Self fromMap(const QVariantMap& m)                                                                \
    {                                                                                                        \
        return ::mb::fields::fromMap<Self>(m);                                                               \
    }                                                                                                        \
    static_assert(true)

// The same for a Result, which is read from what its child left through
// from(raw, session); a Result that reads more than its fields closes with
// MB_FIELDS and writes its own from().
#define MB_RESULT_FIELDS(Self)                                                                               \
    MB_FIELDS(Self);                                                                                         \
    static Self from(const ::mb::ChildResult& raw, const ::mb::Session&)                                     \
    {                                                                                                        \
        return fromMap(raw.values);                                                                          \
    }                                                                                                        \
    static_assert(true)

// The members of a struct declared elsewhere, each named once:
//     template <>
//     inline constexpr auto mb::fields::record<Row> = std::make_tuple(MB_MEMBER(Row, a), MB_MEMBER(Row, b));
#define MB_MEMBER(Struct, name) ::mb::fields::member(#name, &Struct::name)

namespace mb::fields {

template <int N>
struct Slot {
};
// Lines after MB_FIELDS where a field is refused.
inline constexpr int kPast = 32;

// How a field goes into the map and comes back.
struct Always {};
struct WhenSet {};
struct Trimmed {};
struct Spread {};

template <class S, class T>
struct Member {
    const char* key;
    T S::*member;
};
template <class S, class T>
constexpr Member<S, T> member(const char* key, T S::*m)
{
    return {key, m};
}

// A struct of a core, carried as a map: a tuple of its Members.
template <class T>
inline constexpr auto record = nullptr;

template <class T>
concept HasFields = requires
{
    T::mbFieldsEnd;
};
template <class T>
concept HasRecord = !std::is_same_v<std::remove_cv_t<decltype(record<T>)>, std::nullptr_t>;

template <class T>
struct IsOptional : std::false_type {
};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {
};

template <class T>
struct IsList : std::false_type {
};
template <class T>
struct IsList<QList<T>> : std::bool_constant<!std::is_same_v<T, QString> && !std::is_same_v<T, QVariant>> {
};

template <class T>
QVariantMap toMap(const T& self);
template <class T>
T fromMap(const QVariantMap& m);

// A list whose elements go over as maps.
template <class T>
struct IsListOfMaps : std::false_type {
};
template <class T>
struct IsListOfMaps<QList<T>> : std::bool_constant<HasFields<T> || HasRecord<T>> {
};

template <class T>
QVariant toVariant(const T& v)
{
    if constexpr (HasFields<T>) {
        return v.toMap();
    } else if constexpr (HasRecord<T>) {
        QVariantMap m;
        std::apply(
            [&](const auto&... f) { ((m.insert(QLatin1String(f.key), toVariant(v.*(f.member)))), ...); },
            record<T>);
        return m;
    } else if constexpr (IsListOfMaps<T>::value) {
        QVariantList list;
        for (const auto& e : v)
            list << toVariant(e);
        return list;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(v);
    } else {
        return QVariant::fromValue(v);
    }
}

template <class T>
T fromVariant(const QVariant& v)
{
    if constexpr (HasFields<T>) {
        return T::fromMap(v.toMap());
    } else if constexpr (HasRecord<T>) {
        const QVariantMap m = v.toMap();
        T out{};
        std::apply(
            [&](const auto&... f) {
                ((m.contains(QLatin1String(f.key))
                      ? void(out.*(f.member) = fromVariant<std::remove_cvref_t<decltype(out.*(f.member))>>(
                                 m.value(QLatin1String(f.key))))
                      : void()),
                 ...);
            },
            record<T>);
        return out;
    } else if constexpr (IsList<T>::value) {
        if constexpr (!IsListOfMaps<T>::value) {
            if (v.metaType() == QMetaType::fromType<T>())
                return v.value<T>();
        }
        T out;
        for (const QVariant& e : v.toList())
            out << fromVariant<typename T::value_type>(e);
        return out;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(v.toInt());
    } else {
        return v.value<T>();
    }
}

template <class T>
bool isSet(const T& v)
{
    if constexpr (IsOptional<T>::value)
        return v.has_value();
    else
        return !(v == T{});
}

// Puts one field into `m`; an empty optional leaves no key.
template <class T, class Policy>
void put(QVariantMap& m, const char* key, const T& v, Policy)
{
    if constexpr (std::is_same_v<Policy, WhenSet>) {
        if (!isSet(v))
            return;
    }
    if constexpr (std::is_same_v<Policy, Spread>) {
        const QVariantMap inner = v.toMap();
        for (auto it = inner.cbegin(); it != inner.cend(); ++it)
            m.insert(it.key(), it.value());
        return;
    }
    if constexpr (IsOptional<T>::value) {
        if (v)
            m.insert(QLatin1String(key), toVariant(*v));
    } else {
        m.insert(QLatin1String(key), toVariant(v));
    }
}

// Reads one field from `m`; a missing key leaves it as it is.
template <class T, class Policy>
void get(const QVariantMap& m, const char* key, T& v, Policy)
{
    if constexpr (std::is_same_v<Policy, Spread>) {
        v = T::fromMap(m);
        return;
    }
    const auto it = m.constFind(QLatin1String(key));
    if (it == m.cend())
        return;
    if constexpr (IsOptional<T>::value) {
        v = fromVariant<typename T::value_type>(*it);
        if constexpr (std::is_same_v<Policy, Trimmed>)
            v = v->trimmed();
    } else {
        v = fromVariant<T>(*it);
        if constexpr (std::is_same_v<Policy, Trimmed>)
            v = v.trimmed();
    }
}

// Calls `visit(key, member, policy)` for each field of `self`, in the order declared.
template <class Self, class Visit, int... I>
void visitFields(Self& self, Visit& visit, std::integer_sequence<int, I...>)
{
    using T = std::remove_const_t<Self>;
    (
        [&] {
            if constexpr (requires { T::mbField(Slot<I>{}, self, visit); })
                T::mbField(Slot<I>{}, self, visit);
        }(),
        ...);
}

struct NoVisit {
    template <class... A>
    void operator()(A&&...) const
    {
    }
};

// Whether a field of T stands on one of the lines after its MB_FIELDS.
template <class T, int... I>
constexpr bool fieldAfterEnd(std::integer_sequence<int, I...>)
{
    return (requires(T & t, NoVisit & v) { T::mbField(Slot<T::mbFieldsEnd + 1 + I>{}, t, v); } || ...);
}

template <class T>
QVariantMap toMap(const T& self)
{
    static_assert(!fieldAfterEnd<T>(std::make_integer_sequence<int, kPast>{}),
                  "MB_FIELDS comes after the struct's last field");
    QVariantMap m;
    auto visit = [&m](const char* key, const auto& v, auto policy) { put(m, key, v, policy); };
    visitFields(self, visit, std::make_integer_sequence<int, T::mbFieldsEnd>{});
    return m;
}

template <class T>
T fromMap(const QVariantMap& m)
{
    T self{};
    auto visit = [&m](const char* key, auto& v, auto policy) { get(m, key, v, policy); };
    visitFields(self, visit, std::make_integer_sequence<int, T::mbFieldsEnd>{});
    return self;
}

} // namespace mb::fields
