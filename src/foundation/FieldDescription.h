// The German description of a field's type, as lists and information sheets show it.
#pragma once

#include <QString>

// The name of a dBASE field type ('C', 'N', 'F', 'D', 'L', 'M'); "???" for others.
QString GetFieldTypeName(char type);

// "Text, Länge=30" or "Zahl, Länge=10, Nachkomma=2".
QString DescribeFieldType(char type, int length, int decimals);
