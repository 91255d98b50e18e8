#pragma once

#include <QString>

/// The tags and attributes that several readers and writers of XML share.
namespace XmlNames {

inline const QString resources = QStringLiteral("Resources");

// Options
inline const QString options = QStringLiteral("Options");
inline const QString option = QStringLiteral("Option");
inline const QString specialOption = QStringLiteral("SpecialOption");
inline const QString value = QStringLiteral("Value");
inline const QString name = QStringLiteral("Name");
inline const QString flags = QStringLiteral("flags");
inline const QString comments = QStringLiteral("Comments");

// File information
inline const QString fileInfoList = QStringLiteral("FileInfoList");
inline const QString fileInfo = QStringLiteral("FileInfo");
inline const QString file = QStringLiteral("File");
inline const QString type = QStringLiteral("Type");
inline const QString size = QStringLiteral("Size");
inline const QString alias = QStringLiteral("Alias");
inline const QString lastModified = QStringLiteral("LastModified");
inline const QString user = QStringLiteral("user");
inline const QString group = QStringLiteral("group");
inline const QString permissions = QStringLiteral("permissions");

} // namespace XmlNames
