#pragma once
// Interfaces of the classes in libComTestFakes.so, the only thing the test
// program knows of that library.
#include <string>

#include <rt/Object.h>

class cIFakeSaudacao : public virtual rt::Object {
public:
    virtual std::string Saudar(const std::string& nome) = 0;
};

class cIFakeContador : public virtual rt::Object {
public:
    virtual int Incrementar() = 0;
};
