#include <mappers/produtos/cMapProduto.h>

#include <domain/relatorios/dtoTelaRelCurvaABCD.h>

bool cMapProduto::IniciaCalculoCurvaABC(std::shared_ptr<dtoTelaRelCurvaABCD>& dtoTelaRelCurvaABC) { return false; }
void cMapProduto::PreencheComboCurvaABCD(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                         std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {}
bool cMapProduto::CalculaCurvaABC(dtoTelaRelCurvaABCD& dto, std::vector<ClasseCurva>& classes) { return false; }
bool cMapProduto::ObtemDadosCURVAABC(dtoTelaRelCurvaABCD& dto, const std::vector<ClasseCurva>& classes) { return false; }
