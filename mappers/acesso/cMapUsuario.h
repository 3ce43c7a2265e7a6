#pragma once
// The users of the system (usuario) with their screen rights (menu): the
// lookup, the fill by code, the save of a collection and the delete. The
// password is written and read in its stored form, never deciphered here.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapCadastroUsuario.h>
#include <domain/interfaces/cIMapParametrosAcesso.h>

#include <memory>
#include <vector>

class cDPUsuario;
class dtoCadastroUsuario;

class cMapUsuario : public cMapeador, public cIMapCadastroUsuario {
public:
    cMapUsuario();

    // Over US, inactive users included; cDPUsuario keyed by code with the
    // rights of the user's own company.
    bool ObtemDadosUsuario(std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta) override;
    // Both ask first and delete in one unit with the audit row; a user who
    // ever wrote an audit row is not deleted.
    bool ChamaExclusaoRegistro(const std::shared_ptr<cDPUsuario>& cDPUsuarios) override;
    bool Excluir(const std::shared_ptr<cDPUsuario>& cDPUsuarios) override;
    bool Salvar(const std::shared_ptr<dtoCadastroUsuario>& dtoCadUsuario) override;
    void PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                               std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) override;
    bool PreencheDPUsuario(std::shared_ptr<cDPUsuario>& DPUsuario) override;

private:
    bool PersisteDadosnaTabela(const std::shared_ptr<cDPUsuario>& usuario, bool alterar);
    // The usage check, the delete and its audit row, inside the caller's unit.
    bool ExcluiSemPerguntar(const cDPUsuario& us);
};

// Loads the rights of one user of its own company into colMenuAcessos.
class cMapMenuAcessoSistema : public cMapeador {
public:
    cMapMenuAcessoSistema();
    bool RetornaAcessodoUsuario(const std::shared_ptr<cDPUsuario>& DPUsuario);
};

// Whether the logged-in user holds the right to a screen of a system in the
// company asked for; says so when not.
class cMapParametrosAcessos : public cMapeador, public cIMapParametrosAcesso {
public:
    cMapParametrosAcessos();
    bool VerificaAcesso(int32_t lngEmpresa, uint8_t bytSistema, std::string& strNomeTela) override;
};
