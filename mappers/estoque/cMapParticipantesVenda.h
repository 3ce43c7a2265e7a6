#pragma once
// The participants of a sale or quote (movimento_tecnicos): the employees
// who take part in it and share its commission, saved as a numbered group
// of the company. Runs in whatever transaction the caller holds.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapParticipantesVenda.h>

class cMapParticipantesVenda : public cMapeador, public cIMapParticipantesVenda {
public:
    cMapParticipantesVenda();

    // The sale's participants, by position, keyed by employee code, their
    // names from the employee registration. True unless an error occurred.
    bool ObtemParticipantesVenda(std::shared_ptr<cDPParticipantesVenda>& DPPartVenda) override;
    // Every participant row of the sale; True once the statement ran.
    bool Excluir(const std::shared_ptr<cDPParticipantesVenda>& DPParticVendas) override;
    // A new group takes the company's next number (1, then highest + 1); a
    // change deletes the sale's rows first and keeps its number.
    bool PersisteDadosnaTabela(const std::shared_ptr<cDPParticipantesVenda>& DPParticVendas) override;

private:
    int32_t BuscaProximoID(int32_t empresa);
};
