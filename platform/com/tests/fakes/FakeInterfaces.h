#pragma once
// Interfaces of the classes in libComTestFakes.so, the only thing the test
// program knows of that library.
#include <memory>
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

// A creator-like interface: its member is dispatched by name through the
// interface's own method pointer.
class cIFakeCriador : public virtual rt::Object {
public:
    virtual std::shared_ptr<cIFakeContador> CrieContador() = 0;
};
