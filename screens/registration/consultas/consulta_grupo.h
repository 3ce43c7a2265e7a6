#pragma once
// The product-group lookup (button panel: Pesquisar, Novo, Alterar, Limpar,
// Sair). Its new and edit actions open the product-group screen; opened for
// maintenance (bolCadastro), Enter in the grid edits the row instead of
// closing.

#include <screens/registration/consultas/cTelaConsultaFamilia.h>

#include <cstdint>
#include <memory>
#include <string>

class cCtrlConsultaGrupoProd;
class cDPGrupo;

class consulta_grupo : public cTelaConsultaFamilia {
public:
    consulta_grupo();
    ~consulta_grupo() override;

    // In: the opener's object; out: the object of the row left with.
    std::shared_ptr<cDPGrupo> cDPGrupoProd;
    // The status searched (group or sub-group; 0: any).
    uint8_t bytStatus = 0;
    bool bolCadastro = false;
    std::string strCodGrupoPesq;

    ui::CommandButton btnPesquisar{this, "btnPesquisar", ugbPainel};
    ui::CommandButton btnNovo{this, "btnNovo", ugbPainel};
    ui::CommandButton btnAlterar{this, "btnAlterar", ugbPainel};
    ui::CommandButton btnLimpar{this, "btnLimpar", ugbPainel};
    ui::CommandButton btnSair{this, "btnSair", ugbPainel};

protected:
    cCtrlConsultaFamilia& Controlador() override;
    void Escolhido(const rt::ObjectPtr& objeto) override;
    void ChamaTelaNovo(const std::string& codigo, uint8_t modal) override;
    bool EditaNoDuploClique() const override { return true; }
    uint8_t Modalidade(Acao acao, uint8_t padrao) const override;
    void EnterNaGrade() override;

private:
    std::unique_ptr<cCtrlConsultaGrupoProd> ctrl_;
};
