#pragma once
// The participants of one sale, and one participant: the sale holds one as
// the container whose colParticipantes lists the participants.

#include <cstdint>

#include <rt/Collection.h>
#include <rt/Currency.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/pessoas/cDPFuncionario.h>

class cDPParticipantesVenda : public rt::Object {
public:
    rt::Currency Valor;
    bool Alterar = false;  // the stored participants are being changed
    prop::CriadoNaLeitura<rt::Collection> colParticipantes;  // cDPParticipantesVenda
    prop::CriadoNaLeitura<cDPEmpresas> DPEmpresa;
    prop::CriadoNaLeitura<cDPFuncionario> DPFuncionario;
    int32_t Identificador = 0;
    int16_t Ordem = 0;
    int32_t IDOrcamento = 0;  // above 0 when set
};
