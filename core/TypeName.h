#pragma once
// The plain class name of a type ("GlobalGameManager", without namespaces), for the singleton bases' log lines
// and the names of the objects they create.
#include <string>
#include <typeinfo>

std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}
