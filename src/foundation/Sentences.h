// Messages put together from sentences.
#pragma once

#include <QString>

// A message made of sentences that each bring the blank parting them from their neighbour: where
// two blanks meet one stays, and no line starts or ends with one.
QString JoinedSentences(const QString& message);
