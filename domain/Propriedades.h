#pragma once
// The few property shapes of the data objects that need more than a plain
// member. Each is used as a member named after the property and read or
// written with the call syntax of an accessor:
//
//     pessoa.DPCidade()->Descricao = "Curitiba";   // created on first read
//     pessoa.DPCidade(outraCidade);                // a set replaces it
//
// Plain values, references that are no object until set, and objects the
// constructor creates are plain std::shared_ptr members, not these.

#include <memory>
#include <utility>

namespace prop {

// Created empty the first time it is read while unset, kept from then on;
// a set replaces it (the very object given, possibly none: the next read
// then creates a fresh one). Never reads as no object.
template <class T>
class CriadoNaLeitura {
public:
    std::shared_ptr<T> operator()() const {
        if (!valor_) valor_ = std::make_shared<T>();
        return valor_;
    }
    void operator()(std::shared_ptr<T> novo) { valor_ = std::move(novo); }

private:
    mutable std::shared_ptr<T> valor_;
};

// The object's own child: created on first read like CriadoNaLeitura, but a
// set accepts an object and keeps nothing, so the property always reads the
// same own object. The object given is neither stored nor changed.
template <class T>
class SempreProprio {
public:
    std::shared_ptr<T> operator()() const {
        if (!valor_) valor_ = std::make_shared<T>();
        return valor_;
    }
    void operator()(const std::shared_ptr<T>&) {}

private:
    mutable std::shared_ptr<T> valor_;
};

// A child's reference to the object that holds it. A set keeps a weak
// reference, so the child never keeps its parent alive and a parent and
// child that point at each other are both freed. Once the parent is gone
// the property reads as never set: no object.
template <class T>
class RefPai {
public:
    std::shared_ptr<T> operator()() const { return pai_.lock(); }
    void operator()(const std::shared_ptr<T>& pai) { pai_ = pai; }

private:
    std::weak_ptr<T> pai_;
};

// A back-reference that is also created on first read: while no living
// parent is set, reading it creates an empty object that the child owns and
// keeps. A set makes it a weak reference to the given parent (dropping the
// child's own object); once that parent is gone the property reads as never
// set, so the next read creates a fresh empty object.
template <class T>
class RefPaiCriadaNaLeitura {
public:
    std::shared_ptr<T> operator()() const {
        if (auto pai = pai_.lock()) return pai;
        if (!proprio_) proprio_ = std::make_shared<T>();
        return proprio_;
    }
    void operator()(const std::shared_ptr<T>& pai) {
        pai_ = pai;
        proprio_.reset();
    }

private:
    std::weak_ptr<T> pai_;
    mutable std::shared_ptr<T> proprio_;
};

}  // namespace prop
