#pragma once

#include <QString>
#include <stdexcept>

// An error that ends a handler and reaches the user through the window's error report.
class VelkorError : public std::runtime_error {
  public:
    explicit VelkorError(const QString& message) : std::runtime_error(message.toStdString()) {}
};
