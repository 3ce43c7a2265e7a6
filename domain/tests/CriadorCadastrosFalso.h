#pragma once
// An in-process stand-in for the registration creator and the three mappers
// the data objects reach through it, registered under the creator's ProgID
// for one test. Each scenario says what the creator hands back and records
// what was asked of it.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <com/Com.h>
#include <rt/Collection.h>
#include <rt/Error.h>

#include <domain/CriadorCadastros.h>
#include <domain/interfaces/cIMapCliente.h>
#include <domain/interfaces/cIMapPessoa.h>
#include <domain/interfaces/cIMapPropTributacao.h>
#include <domain/pessoas/cDPCliente.h>
#include <domain/pessoas/cDPFuncionario.h>
#include <domain/pessoas/cDPTransportadora.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/faturamento/cDPPropTributacao.h>
#include <domain/resultados/dtoTelasConsulta.h>

struct CenarioCriador {
    int criadoresFeitos = 0;
    std::vector<std::string> membrosChamados;  // of the creator
    std::vector<std::string> chamadasMapper;   // of the mappers, "Metodo(codigo)"
    // What every Crie... member hands back; none means no mapper.
    std::function<rt::ObjectPtr()> mapper;

    // The mappers' stored records: code -> legal name of the role's person.
    std::map<int32_t, std::string> registros;
    // The tax rules the tax-rule mapper adds, and what it answers.
    std::vector<std::shared_ptr<cDPPropTributacao>> regras;
    bool respostaRegras = true;
    // A mapper that raises instead of trapping its own failure.
    bool mapperLevanta = false;
    std::shared_ptr<dtoTelasConsulta> pedidoRecebido;
};

namespace falso {

// Replaces the caller's role with the stored record when the code is known.
template <class Papel>
bool Preenche(CenarioCriador& c, const char* metodo, std::shared_ptr<Papel>& papel) {
    c.chamadasMapper.push_back(std::string(metodo) + "(" + std::to_string(papel->Codigo) + ")");
    if (c.mapperLevanta) rt::Raise(rt::errnum::Overflow);
    auto achado = c.registros.find(papel->Codigo);
    if (achado == c.registros.end()) return false;
    auto registro = std::make_shared<Papel>();
    registro->Codigo = papel->Codigo;
    registro->DPPessoa()->RazaoSocial = achado->second;
    papel = registro;
    return true;
}

class MapCliente : public cIMapCliente {
public:
    explicit MapCliente(CenarioCriador& c) : c_(c) {}
    bool PreencheDPCliente(std::shared_ptr<cDPCliente>& DPCliente, bool) override {
        return Preenche(c_, "PreencheDPCliente", DPCliente);
    }

private:
    CenarioCriador& c_;
};

class MapPessoa : public cIMapPessoa {
public:
    explicit MapPessoa(CenarioCriador& c) : c_(c) {}
    bool PreencheDPFornecedor(std::shared_ptr<cDPfornecedor>& p, bool) override {
        return Preenche(c_, "PreencheDPFornecedor", p);
    }
    bool PreencheDPFuncionario(std::shared_ptr<cDPFuncionario>& p) override {
        return Preenche(c_, "PreencheDPFuncionario", p);
    }
    bool PreencheDPTransportadora(std::shared_ptr<cDPTransportadora>& p, bool) override {
        return Preenche(c_, "PreencheDPTransportadora", p);
    }

private:
    CenarioCriador& c_;
};

class MapPropTributacao : public cIMapPropTributacao {
public:
    explicit MapPropTributacao(CenarioCriador& c) : c_(c) {}
    bool ObtemPropTributacaoPorFormaFaturamento(std::shared_ptr<dtoTelasConsulta>& pedido) override {
        c_.chamadasMapper.push_back("ObtemPropTributacaoPorFormaFaturamento");
        c_.pedidoRecebido = pedido;
        for (const auto& regra : c_.regras) pedido->colecao()->Add(rt::Variant(regra), rt::Variant(regra->ChaveColecao));
        if (c_.mapperLevanta) rt::Raise(rt::errnum::Overflow);
        return c_.respostaRegras;
    }

private:
    CenarioCriador& c_;
};

class CriadorCadastros : public rt::Object, public com::Dispatch {
public:
    CriadorCadastros(CenarioCriador& c, std::vector<std::string> membros) {
        for (auto& nome : membros)
            DispatchMember(nome, [&c, nome](std::vector<rt::Variant>&) {
                c.membrosChamados.push_back(nome);
                return rt::Variant(c.mapper ? c.mapper() : rt::ObjectPtr());
            });
    }
};

}  // namespace falso

// Registers the stand-in creator for the lifetime of the object.
class RegistroCriadorFalso {
public:
    explicit RegistroCriadorFalso(CenarioCriador& c,
                                  std::vector<std::string> membros = {"CrieMapCliente", "CrieMapPessoa",
                                                                      "CrieMapCadPropTributacao"})
        : registro_(kProgIdCriadorCadastros, [&c, membros] {
              ++c.criadoresFeitos;
              return rt::ObjectPtr(std::make_shared<falso::CriadorCadastros>(c, membros));
          }) {}

private:
    com::ScopedClassRegistration registro_;
};

// A creator that cannot be created at all (as when its library is missing).
class RegistroCriadorAusente {
public:
    RegistroCriadorAusente()
        : registro_(kProgIdCriadorCadastros,
                    []() -> rt::ObjectPtr { rt::Raise(rt::errnum::CannotCreateObject); }) {}

private:
    com::ScopedClassRegistration registro_;
};
