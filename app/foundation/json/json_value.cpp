/*
 * Parses JSON text under a nesting limit and converts between JSON and Qt values in both
 * directions. The converters call themselves for nested members and items, so their stack use
 * grows with depth; parseJsonText bounds that for parsed text, while jsonFromVariant has no depth
 * check of its own. A round trip loses the member order, because QVariantMap sorts its keys.
 */
#include "foundation/json/json_value.h"

#include <cmath>
#include <limits>

namespace halcyne {

Json parseJsonText(std::string_view text)
{
    // The parser itself is iterative; the callback sees each container as it opens,
    // with the number of containers around it, and drops everything once one is too deep.
    bool tooDeep = false;
    auto limitDepth = [&tooDeep](int depth, Json::parse_event_t event, Json &) {
        if (event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) {
            // The outermost container reports depth 0, so 128 nested ones pass and the 129th, at
            // depth 128, trips the limit.
            if (depth >= kMaxJsonDepth)
                tooDeep = true;
        }
        return !tooDeep;
    };
    Json parsed = Json::parse(text.begin(), text.end(), limitDepth, false);
    // The callback only drops values, which is not a parse error, so the flag has to turn the
    // result into a discarded one here.
    if (tooDeep)
        return Json(Json::value_t::discarded);
    return parsed;
}

QVariant jsonToVariant(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::object: {
        QVariantMap map;
        for (const auto &[key, member] : value.items())
            map.insert(QString::fromStdString(key), jsonToVariant(member));
        return map;
    }
    case Json::value_t::array: {
        QVariantList list;
        list.reserve(qsizetype(value.size()));
        for (const auto &item : value)
            list.append(jsonToVariant(item));
        return list;
    }
    case Json::value_t::string:
        return QString::fromStdString(value.get<std::string>());
    case Json::value_t::boolean:
        return value.get<bool>();
    case Json::value_t::number_integer:
        return qint64(value.get<std::int64_t>());
    case Json::value_t::number_unsigned: {
        const auto n = value.get<std::uint64_t>();
        // The parser stores non-negative integers as unsigned, so ordinary numbers such as 5 come
        // this way too; from 2^63 up, the double may lose the last digits.
        return n <= std::uint64_t(std::numeric_limits<qint64>::max()) ? QVariant(qint64(n)) : QVariant(double(n));
    }
    case Json::value_t::number_float:
        return value.get<double>();
    default:
        return QVariant::fromValue(nullptr);
    }
}

Json jsonFromVariant(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return nullptr;
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return value.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        if (d == double(qint64(d)) && std::abs(d) < 9.0e15)
            return qint64(d);
        return d;
    }
    case QMetaType::QString:
        return value.toString().toStdString();
    case QMetaType::QByteArray: {
        Json list = Json::array();
        // Through unsigned char, byte 0xFF is written as 255 and not as -1 where char is signed.
        for (const char c : value.toByteArray())
            list.push_back(int(static_cast<unsigned char>(c)));
        return list;
    }
    case QMetaType::QVariantMap: {
        Json object = Json::object();
        const QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            object[it.key().toStdString()] = jsonFromVariant(it.value());
        return object;
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        Json array = Json::array();
        for (const QVariant &item : value.toList())
            array.push_back(jsonFromVariant(item));
        return array;
    }
    default:
        // Rewrapped as a plain QVariantMap or QVariantList, the value meets its own case on the
        // next call, so it comes through here only once.
        if (value.canConvert<QVariantMap>() && value.typeId() != QMetaType::QString)
            return jsonFromVariant(QVariant(value.toMap()));
        if (value.canConvert<QVariantList>())
            return jsonFromVariant(QVariant(value.toList()));
        return value.toString().toStdString();
    }
}

} // namespace halcyne
