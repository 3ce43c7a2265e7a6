#pragma once
// The only gateway to the process-wide property group "TARVO_BD". Every
// library reads and writes the shared values through it; object properties
// hand the very same instance to every reader.
//
// The keys are the members of PropriedadesCompartilhadas, stored under their
// number as text ("0" … "9"). Code names a key by its member, never by its
// number, and reads it through the typed reader of that key:
//
//     auto dados = cGerentePrpsCompartilhadas().DadosConexao();
//     const int32_t empresa = cGerentePrpsCompartilhadas().EmpresaLogada();
//
// A key the host never wrote holds Empty. What a reader answers then (and for
// Null or a blank text) is written beside it; a reader whose rule differs
// from the others says so in its name.

#include <core/Enumeracoes.h>

#include <rt/Object.h>
#include <rt/Variant.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class cConn;
class cDPDadosConexao;
class cPilha;

// The name a key is stored under: its number as text.
std::string NomeDaChave(PropriedadesCompartilhadas chave);

class cGerentePrpsCompartilhadas : public rt::Object {
public:
    void CompartilharItem(std::string_view nomeItem, const rt::Variant& valorItem);
    rt::Variant ObtenhaItem(std::string_view nomeItem);
    void CompartilharObj(std::string_view nomeItem, rt::ObjectPtr valorItem);
    // No object (nullptr) when the key was never written or holds a value.
    rt::ObjectPtr ObtenhaObj(std::string_view nomeItem);

    // ObtenhaObj cast to the class the key is known to hold; nullptr when it
    // holds no object or another class.
    template <class T>
    std::shared_ptr<T> ObtenhaObjComo(std::string_view nomeItem) {
        return std::dynamic_pointer_cast<T>(ObtenhaObj(nomeItem));
    }

    // The same, by key.
    void CompartilharItem(PropriedadesCompartilhadas chave, const rt::Variant& valorItem) {
        CompartilharItem(NomeDaChave(chave), valorItem);
    }
    rt::Variant ObtenhaItem(PropriedadesCompartilhadas chave) { return ObtenhaItem(NomeDaChave(chave)); }
    void CompartilharObj(PropriedadesCompartilhadas chave, rt::ObjectPtr valorItem) {
        CompartilharObj(NomeDaChave(chave), std::move(valorItem));
    }
    template <class T>
    std::shared_ptr<T> ObtenhaObjComo(PropriedadesCompartilhadas chave) {
        return ObtenhaObjComo<T>(NomeDaChave(chave));
    }

    // Typed readers, one per key that is read as a whole value.
    // DadosConexao (0): the store's connection data; nullptr when not shared.
    std::shared_ptr<cDPDadosConexao> DadosConexao();
    // conexaoAtiva (2): the published connection holder; nullptr when none.
    std::shared_ptr<cConn> ConexaoAtiva();
    // PilhaConexoes (8): the counter of opened connection levels.
    std::shared_ptr<cPilha> Pilha();
    // EmpresaLogada (1): Empty, Null or a blank text is company 0 (the host
    // has not logged a company in); any other value that is no number raises 13.
    int32_t EmpresaLogada();
    // EmpresaLogada (1) for the error sink, which must never fail: whatever is
    // no number reads as company 0.
    int32_t EmpresaLogadaOuZero();
    // Usuario (7): blank is user 0; another value that is no number raises 13.
    int32_t Usuario();
    // UtilizaReplicacao (3): the store replicates when the key holds a number
    // above zero; blank is no replication.
    bool UtilizaReplicacao();
    // GravaReplCad (9): blank is False.
    bool GravaReplCad();
};
