#include <core/cGerenteLog.h>

#include <core/PastaSistema.h>

#include <dlg/Dialogs.h>
#include <rt/Date.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

std::filesystem::path cGerenteLog::ArquivoDoDia() {
    const rt::Date hoje = rt::Today();
    char nome[40];
    std::snprintf(nome, sizeof nome, "DEBUG_%02d_%02d_%04d.LOG", rt::Day(hoje), rt::Month(hoje), rt::Year(hoje));
    return CaminhoSistema(std::string("log\\") + nome);
}

void cGerenteLog::CriaLog(std::string& xTipoLog) {
    const auto arquivo = ArquivoDoDia();
    // The folder is not created: a missing folder is a failure to report,
    // as a missing "C:\tarvo\log" was.
    std::ofstream saida(arquivo, std::ios::binary | std::ios::app);
    if (saida) saida << xTipoLog << '\n';
    if (saida) saida.close();
    if (!saida) {
        const std::string descricao = "Caminho/arquivo não encontrado: " + arquivo.string();
        dlg::MsgBox(descricao, dlg::vbOKOnly);
        dlg::MsgBox("Erro ao criar LOG TEF: " + xTipoLog, dlg::vbInformation, "Erro: CriaLogCupom");
    }
}
