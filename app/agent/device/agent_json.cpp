#include "agent/device/agent_json.h"

namespace halcyne {

Json variantToJson(const QVariant &value)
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
        return value.toDouble();
    case QMetaType::QString:
        return ss(value.toString());
    case QMetaType::QByteArray: {
        Json list = Json::array();
        for (const char c : value.toByteArray())
            list.push_back(int(static_cast<unsigned char>(c)));
        return list;
    }
    case QMetaType::QVariantList: {
        Json list = Json::array();
        for (const QVariant &item : value.toList())
            list.push_back(variantToJson(item));
        return list;
    }
    case QMetaType::QVariantMap: {
        Json object = Json::object();
        const QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            object[ss(it.key())] = variantToJson(it.value());
        return object;
    }
    default:
        return ss(value.toString());
    }
}

QVariant jsonToVariant(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
        return {};
    case Json::value_t::boolean:
        return value.get<bool>();
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return QVariant::fromValue<qint64>(value.get<qint64>());
    case Json::value_t::number_float:
        return value.get<double>();
    case Json::value_t::string:
        return qs(value.get<std::string>());
    case Json::value_t::array: {
        QVariantList list;
        for (const auto &item : value)
            list.append(jsonToVariant(item));
        return list;
    }
    case Json::value_t::object: {
        QVariantMap map;
        for (auto it = value.begin(); it != value.end(); ++it)
            map.insert(qs(it.key()), jsonToVariant(it.value()));
        return map;
    }
    case Json::value_t::binary:
        return {};
    }
    return {};
}

QString jsonTextForm(const Json &value)
{
    if (value.is_null())
        return {};
    if (value.is_string())
        return qs(value.get<std::string>());
    return qs(value.dump());
}

} // namespace halcyne
