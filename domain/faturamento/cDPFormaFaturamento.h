#pragma once
// A billing form (the nature of an operation) of a store and, on demand,
// the store's tax rules for it.

#include <cstdint>
#include <memory>
#include <string>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class cDPContasPadrao;

class cDPFormaFaturamento : public rt::Object {
public:
    // Out of line: inline, its members' construction and destruction were
    // compiled again in every unit that makes or drops one.
    cDPFormaFaturamento();
    ~cDPFormaFaturamento() override;

    int16_t OperacaoInterEstadual = 0;
    bool LoadTributacao = false;  // True once the rules were loaded; set it False to load them again
    // cDPPropTributacao under Estado "." tax group "." billing form (as SP.12.3).
    prop::CriadoNaLeitura<rt::Collection> colPropTributacao;
    uint8_t PadraoPDV = 0;
    int16_t Codigo = 0;  // below 3: the system's own forms
    std::string Descricao;
    uint8_t InfluenciaEstoque = 0;
    uint8_t DigitacaoGrade = 0;
    uint8_t UtilizaPrecoCusto = 0;
    uint8_t Transito = 0;
    std::string EntradaSaida;
    std::string EntradaPetroleo;
    uint8_t Contrapartida = 0;
    uint8_t Inativo = 0;
    int32_t Empresa = 0;
    std::string TipoCliente;
    uint8_t TipoDevolucao = 0;
    std::string MensagemRetencao;
    std::string MensagemReducao;
    std::string MensagemPadrao;
    std::string MensagemIsento;
    int32_t ChaveColecao = 0;
    std::string TransferenciaCredito;
    std::shared_ptr<cDPContasPadrao> Contas;

    // Loads this form's tax rules through the tax-rule mapper, once per
    // object; answers the mapper's result (False when already loaded).
    bool ObtemColecaoPropTributacao();
};
