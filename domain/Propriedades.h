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

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include <rt/Convert.h>
#include <rt/Error.h>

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

// A child's reference to the object that holds it. The parent links it
// with LigaAoPai when it takes the child in (its Adicione... or its own
// setter); that link is weak, so parent and child never keep each other
// alive. A caller's set keeps the object given (the child owns it), except
// when it is the parent already linked, which stays weak: setting both
// sides of a pair by hand makes no cycle either.
//
// Once a linked parent is gone the property reads as never set: no object
// for RefPai, a fresh empty object of the child's own for
// RefPaiCriadaNaLeitura (which, while unset, creates one on read like
// CriadoNaLeitura).
template <class T, bool CriaNaLeitura>
class ReferenciaAoPai {
public:
    std::shared_ptr<T> operator()() const {
        if (auto pai = pai_.lock()) return pai;
        if constexpr (CriaNaLeitura) {
            if (!proprio_) proprio_ = std::make_shared<T>();
        }
        return proprio_;
    }
    void operator()(const std::shared_ptr<T>& objeto) {
        if (objeto && objeto == pai_.lock()) return;
        proprio_ = objeto;
        pai_.reset();
    }
    // A parent not held by a shared_ptr cannot be linked; the child keeps
    // what it had.
    void LigaAoPai(const std::shared_ptr<T>& pai) {
        if (!pai) return;
        pai_ = pai;
        proprio_.reset();
    }

private:
    std::weak_ptr<T> pai_;
    mutable std::shared_ptr<T> proprio_;
};

template <class T>
using RefPai = ReferenciaAoPai<T, false>;

// The object behind an argument or an item that a method works on. No object
// raises "object variable not set" (91) to the caller, as the language does
// when a member of Nothing is used, instead of a crash.
template <class T>
T& Definido(const std::shared_ptr<T>& objeto) {
    if (!objeto) rt::Raise(rt::errnum::ObjectNotSet);
    return *objeto;
}

template <class T>
using RefPaiCriadaNaLeitura = ReferenciaAoPai<T, true>;

// A text property kept as a whole number: the set converts the text as the
// language does (13 when it is no number, 6 beyond the integer's range, and
// the stored value stays); the get answers the number's decimal text, so
// "07" reads back "7".
template <class Inteiro>
class TextoSobreNumero {
    static_assert(std::is_same_v<Inteiro, int16_t> || std::is_same_v<Inteiro, int32_t>);

public:
    std::string operator()() const { return std::to_string(valor_); }
    void operator()(const std::string& texto) {
        if constexpr (std::is_same_v<Inteiro, int16_t>)
            valor_ = rt::CInt(rt::Variant(texto));
        else
            valor_ = rt::CLng(rt::Variant(texto));
    }

private:
    Inteiro valor_ = 0;
};

}  // namespace prop
