#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace tufflo::test {

/// Gives a variable of the environment a value, and at its end the former one back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        if (const char* former = std::getenv(name)) former_ = former;
        setenv(name, value.c_str(), 1);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { former_ ? setenv(name_, former_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> former_;
};

}  // namespace tufflo::test
