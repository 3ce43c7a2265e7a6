#pragma once
// The seal lookup, working screen of the seal registration: the family's
// search bar over the seal fields, four check boxes narrowing the seals by
// link to an employee and use on a service order, and a toolbar to register
// a batch, link seals and open a seal's authorization. Opened for a
// service order, a double click hands the seal to the caller's object.
//
//     auto tela = ui::New<consulta_lacre>();
//     tela->dtoLacre = lacre;               // filled in place by a pick
//     tela->bolPesquisaPelaOS = true;
//     tela->lngCodigoFuncionario = 5;       // only his seals
//     tela->Show(ui::Modality::Modal);

#include <screens/registration/consultas/cTelaConsultaFamilia.h>

#include <cstdint>
#include <memory>

class cCtrlTelaConsultaLacre;
class dtoLacre;

class consulta_lacre : public cTelaConsultaFamilia {
public:
    consulta_lacre();
    ~consulta_lacre() override;

    ui::CheckBox chk_apenasVinculados{this, "chk_apenasVinculados"};
    ui::CheckBox chk_apenasNaoVinculados{this, "chk_apenasNaoVinculados"};
    ui::CheckBox chk_apenasUtilizados{this, "chk_apenasUtilizados"};
    ui::CheckBox chk_apenasNaoUtilizados{this, "chk_apenasNaoUtilizados"};
    ui::Grid& gradeLacre = grdOutlook;

    bool bolPesquisaPelaOS = false;
    int32_t lngCodigoFuncionario = 0;
    std::shared_ptr<::dtoLacre> dtoLacre;

protected:
    cCtrlConsultaFamilia& Controlador() override;
    void BuscaNoControlador(std::shared_ptr<cColecaoMetaDados>& campos,
                            std::vector<std::shared_ptr<cDPMetaDados>>& metaDados,
                            std::shared_ptr<dtoTelasConsulta>& pedido, const std::string& condicao) override;
    // Nothing is handed back at closing: a pick has filled the caller's object.
    void Escolhido(const rt::ObjectPtr&) override {}
    void Form_Load() override;
    // No first-activation focus and no function keys on this screen.
    void Form_Activate() override {}
    void Form_KeyDown(int&, int) override {}

private:
    cCtrlTelaConsultaLacre& Ctrl();
    void trataOpcoes(bool bolUtilizado);
    void carregaAutorizacao();
    void PreencherDtoLacre();
    // The seal screens this lookup opens, then the search again.
    void AbreCadastroLacre();
    void AbreVinculo();

    std::unique_ptr<cCtrlTelaConsultaLacre> ctrl_;
};
