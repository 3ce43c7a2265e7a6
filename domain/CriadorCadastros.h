#pragma once
// The data objects reach the mappers only at run time: they create the
// registration or the movement creator by its ProgID, ask it by member name
// for a mapper, and use the mapper through its interface. There is no link-time
// reference to the creators or the mappers.

#include <memory>
#include <string_view>

#include <com/Com.h>
#include <rt/Variant.h>

inline constexpr std::string_view kProgIdCriadorCadastros = "Pravik.cCrdCadastros";
inline constexpr std::string_view kProgIdCriadorMovimento = "Pravik.cCrdMovimento";

// The mapper that the member metodo of the creator progId hands back, as
// interface I, or no object when the creator returned none (it has reported
// why). Raises when the creator cannot be created (429), has no such member
// (438), or hands back an object without the interface (13). The creator is
// released on return.
template <class I>
std::shared_ptr<I> CrieMapperPeloCriador(std::string_view progId, std::string_view metodo) {
    rt::ObjectPtr criador = com::CreateObject(progId);
    const rt::Variant resposta = com::CallByName(criador, metodo);
    // A creator that failed answers no object; Empty is taken the same way.
    if (resposta.IsEmpty()) return nullptr;
    rt::ObjectPtr mapper = resposta.AsObject();
    if (!mapper) return nullptr;
    return com::QueryInterface<I>(mapper);
}

// The same through the registration creator.
template <class I>
std::shared_ptr<I> CrieMapperPeloCriadorCadastros(std::string_view metodo) {
    return CrieMapperPeloCriador<I>(kProgIdCriadorCadastros, metodo);
}
