#pragma once
// The stock-taking screen's item search and the inspection of the count
// file a data collector exported: how many lines it has, which field
// separator it uses and, when it has none, how wide the quantity field is.
// The stock-taking mapper is made on first use and kept.
//
//     cCtrlBalanco ctrl;
//     balanco->Diretorio = caminhoEscolhido;
//     if (ctrl.VerificaTamanhoArquivo(balanco, parametros) && ctrl.VerificaSeparadorArquivo(balanco)) ...

#include <rt/Object.h>

#include <memory>
#include <string>
#include <vector>

class cColecaoMetaDados;
class cDPBalanco;
class cDPMetaDados;
class cDPParametrosSistema;
class cIMapBalanco;
class dtoTelasConsulta;

class cCtrlBalanco : public rt::Object {
public:
    ~cCtrlBalanco() override;

    // The condition of the chosen field and value, also the count's item
    // filter; the mapper fills the count's items.
    bool AtualizaGrid(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                      std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado,
                      std::shared_ptr<dtoTelasConsulta>& dtoTelaConsulta, std::shared_ptr<cDPBalanco>& DPBalanco,
                      const std::string& strCondicao);
    void PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                               std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado);

    // Reads the file named by Diretorio (a regular file; LF or CR LF ends a
    // line, a last line without one counts) into TamanhoArquivo and
    // SeparadorColetor. The first line holding a separator fixes it; within
    // that line the later of ".", ",", "-", ":", ";", "|" wins, and "."
    // is no separator when product codes carry a sub-code after a point.
    bool VerificaTamanhoArquivo(std::shared_ptr<cDPBalanco>& DPBalanco,
                                const std::shared_ptr<cDPParametrosSistema>& DPParamSist);
    // Without a separator the user gives the quantity field's width.
    bool VerificaSeparadorArquivo(std::shared_ptr<cDPBalanco>& DPBalanco);

private:
    cIMapBalanco* Mapa();
    std::shared_ptr<cIMapBalanco> mapa_;
};
