#pragma once
// An in-process stand-in for the movement creator and the finance mapper it
// makes, registered under the creator's ProgID for one test. The scenario
// says what the mapper answers and records what was asked of it.

#include <memory>
#include <string>
#include <vector>

#include <com/Com.h>
#include <rt/Collection.h>
#include <rt/Error.h>

#include <domain/CriadorCadastros.h>
#include <domain/financeiro/cDPFinanceiro.h>
#include <domain/interfaces/cIMapFinanceiro.h>

struct CenarioMovimento {
    int criadoresFeitos = 0;
    int mappersFeitos = 0;
    bool semMapper = false;  // CrieMapFinanceiro hands back no object
    std::vector<std::string> chamadas;
    std::shared_ptr<rt::Collection> pagamentos;
    rt::Variant integracao;
    std::shared_ptr<cDPFinanceiro> tituloRecebido;
};

namespace falso {

class MapFinanceiro : public cIMapFinanceiro {
public:
    explicit MapFinanceiro(CenarioMovimento& c) : c_(c) {}
    std::shared_ptr<rt::Collection> ObtemDadosPagamento(int32_t id, int32_t empresa, rt::Date data,
                                                        bool& receber) override {
        c_.chamadas.push_back("ObtemDadosPagamento(" + std::to_string(id) + "," + std::to_string(empresa) + "," +
                              std::to_string(static_cast<int>(data.ToDouble())) + "," + (receber ? "R" : "P") + ")");
        return c_.pagamentos;
    }
    rt::Variant ExisteIntegracaoBancaria(std::shared_ptr<cDPFinanceiro>& titulo, bool& comPortador) override {
        c_.chamadas.push_back(std::string("ExisteIntegracaoBancaria(") + (comPortador ? "portador" : "-") + ")");
        c_.tituloRecebido = titulo;
        return c_.integracao;
    }

private:
    CenarioMovimento& c_;
};

class CriadorMovimento : public rt::Object, public com::Dispatch {
public:
    explicit CriadorMovimento(CenarioMovimento& c) {
        DispatchMember("CrieMapFinanceiro", [&c](std::vector<rt::Variant>&) {
            if (c.semMapper) return rt::Variant(rt::ObjectPtr());
            ++c.mappersFeitos;
            return rt::Variant(rt::ObjectPtr(std::make_shared<MapFinanceiro>(c)));
        });
    }
};

}  // namespace falso

// Registers the stand-in creator for the lifetime of the object.
class RegistroCriadorMovimento {
public:
    explicit RegistroCriadorMovimento(CenarioMovimento& c)
        : registro_(kProgIdCriadorMovimento, [&c] {
              ++c.criadoresFeitos;
              return rt::ObjectPtr(std::make_shared<falso::CriadorMovimento>(c));
          }) {}

private:
    com::ScopedClassRegistration registro_;
};
